#pragma once

#include <atomic>
#include <chrono>

class Orologio;

// A way to give up on a slow exchange with the printers, or on pages being drawn or written,
// from another thread: the user cancels, or the time allowed runs out. Whoever starts such work
// hands it one, and the work asks it between its steps whether to go on; it must outlive the work.
class Interruzione
{
public:
    // The time allowed runs on `orologio`, which must outlive the interruption; by default on
    // the system's.
    explicit Interruzione(std::chrono::milliseconds tempoConcesso);
    Interruzione(std::chrono::milliseconds tempoConcesso, const Orologio &orologio);

    void annulla() { m_annullata.store(true, std::memory_order_relaxed); }
    bool annullata() const { return m_annullata.load(std::memory_order_relaxed); }
    bool scaduta() const;
    bool continua() const { return !annullata() && !scaduta(); }

private:
    std::atomic<bool> m_annullata{false};
    const Orologio &m_orologio;
    std::chrono::steady_clock::time_point m_scadenza;
};
