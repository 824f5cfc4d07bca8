// The divergence exception of the calculation walks.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Thrown by value when a section leaves the physical range or its own iteration exceeds its limit.
//
// The driver catches it, moves its guess and walks again; it keeps a copy to compare with the
// next one. The drivers catch it by its own type before any handler for library exceptions.
class CCalcExeption : public std::exception {
 public:
  CCalcExeption() = default;
  CCalcExeption(const CCalcExeption& other) = default;
  CCalcExeption& operator=(const CCalcExeption& other) = default;
  ~CCalcExeption() override = default;

  // "Class(occupancy.position)" of the section that diverged, or a general text before it is set.
  const char* what() const noexcept override {
    return m_strText.empty() ? "section left its physical range" : m_strText.c_str();
  }

  // Fills the text "%s(%d.%d)" from the module's class name, occupancy and position number.
  void SetzeText(std::string_view klassenName, int belegung, int position);

  double m_dLuftEintritt = 0.0;   // combustion-air temperature at the air inlet [°C]; its sign steers the driver
  double m_dLuftStart = 0.0;      // air temperature the section was given at its other end [°C]
  double m_dAbgasEintritt = 0.0;  // flue-gas inlet temperature [°C]
  double m_dAbgasAustritt = 0.0;  // flue-gas outlet temperature [°C]
  std::uint8_t m_bVariante = 0;   // 1 = thrown in variant A, 0 = variant B
  std::uint8_t m_bVerb = 0;       // 1 = by a connecting-piece section, 0 = by a chimney section
  std::uint8_t m_bIterationsGrenze = 0;  // 1 = the thrower's own iteration hit its limit
  std::int32_t m_nSchritt = 0;           // sub-step in which the section failed
  std::string m_strText;                 // "Class(occupancy.position)"
  double m_dTreiberWert = 0.0;           // value of the driver's iterated variable, set by the catcher
  std::uint8_t m_bReserviert = 0;        // kept and copied only
};
