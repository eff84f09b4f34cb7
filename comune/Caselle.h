#pragma once

// A set is shown in fifteen slots, three rows of five, on screen and on paper alike.
namespace Caselle {
constexpr int perRiga = 5;
constexpr int righe = 3;
constexpr int perInsieme = perRiga * righe;
} // namespace Caselle
