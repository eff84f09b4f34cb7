#pragma once

#include "comune/Contesto.h"
#include "support/SvegliaFinta.h"

#include <algorithm>
#include <memory>
#include <vector>

// Every alarm a context hands out, once installed, stands still until the test moves them all
// on. It outlives the alarms it gives.
class SveglieFinte
{
public:
    void installa(Contesto &contesto)
    {
        contesto.impostaSveglie([this] { return std::make_unique<Prestata>(m_vive); });
    }

    // Rings, once, each alarm whose time set has now passed.
    void avanza(std::chrono::milliseconds quanto)
    {
        for (SvegliaFinta *s : std::vector<SvegliaFinta *>(m_vive))
            if (std::find(m_vive.begin(), m_vive.end(), s) != m_vive.end())
                s->avanza(quanto);
    }

private:
    class Prestata : public SvegliaFinta
    {
    public:
        explicit Prestata(std::vector<SvegliaFinta *> &vive) : m_vive(vive) { m_vive.push_back(this); }
        ~Prestata() override { std::erase(m_vive, this); }

    private:
        std::vector<SvegliaFinta *> &m_vive;
    };

    std::vector<SvegliaFinta *> m_vive;
};
