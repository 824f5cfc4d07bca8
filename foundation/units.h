// The unit table: every unit a field can be shown in, its name, and the conversions between the
// units of one quantity.
//
// Conversions are data, not code: each unit holds one postfix formula per unit of its quantity
// ("@"-separated pieces, "%f" standing for the number), so the table reads like the list of
// factors it was made from and the unit dialog can list a quantity by key alone.
//
// Unit key: 16 bits, high byte the quantity, low byte the unit's index within it. 0 = no unit;
// 0xB000 (money) has no entry either.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/object.h"

// Keys used across the system.
enum EinheitKey : std::uint16_t {
  EH_KEINE = 0x0000,
  EH_KW = 0x0100,
  EH_PS = 0x0101,
  EH_CAL_S = 0x0102,
  EH_KCAL_H = 0x0103,
  EH_GRAD_C = 0x0200,
  EH_KELVIN = 0x0201,
  EH_GRAD_F = 0x0202,
  EH_GRAD_R = 0x0203,
  EH_PA = 0x0300,
  EH_MBAR = 0x0301,
  EH_AT = 0x0302,
  EH_MMWS = 0x0303,
  EH_ATM = 0x0304,
  EH_TORR = 0x0305,
  EH_KG_S = 0x0400,
  EH_KG_H = 0x0401,
  EH_G_S = 0x0402,
  EH_G_H = 0x0403,
  EH_M = 0x0500,
  EH_DM = 0x0501,
  EH_CM = 0x0502,
  EH_MM = 0x0503,
  EH_INCH = 0x0504,
  EH_M2 = 0xA000,
  EH_DM2 = 0xA001,
  EH_CM2 = 0xA002,
  EH_MM2 = 0xA003,
  EH_PROZENT = 0x0600,
  EH_KG_M3 = 0x0700,
  EH_M2K_W = 0x0800,
  EH_W_MK = 0x0900,
  EH_M3_H = 0xC000,
  EH_GELD = 0xB000
};

class CMEinheitElement : public CObject {
 public:
  CMEinheitElement(int key, std::string name, std::string formeln);

  // `wert` given in this unit, converted into the unit of the same quantity whose index is the
  // low byte of `zielKey`. An empty formula text returns the number unchanged; a missing piece
  // shows message 39 and gives 0.0; a formula that cannot be evaluated gives 0.0 (`ok` false).
  double Convert(double wert, std::uint16_t zielKey, bool* ok = nullptr) const;

  int m_nKey;               // unit key
  std::string m_strName;    // unit name (UTF-8)
  std::string m_strFormel;  // "@"-ended conversion pieces, "%f" = the number
};

class CMEinheitListe : public CObject {
 public:
  CMEinheitListe();  // builds the table in list order
  ~CMEinheitListe() override;
  CMEinheitListe(const CMEinheitListe&) = delete;
  CMEinheitListe& operator=(const CMEinheitListe&) = delete;

  // `wert` in unit `vonKey` converted into `nachKey`; 0.0 when the table has no `vonKey`.
  // `ok` (optional) is false when the conversion failed (unknown key, missing piece, bad formula).
  double Convert(double wert, std::uint16_t vonKey, std::uint16_t nachKey, bool* ok = nullptr) const;
  std::string GetEinheitName(std::uint16_t key) const;
  const CMEinheitElement* Find(std::uint16_t key) const;

  // Names of all units of the quantity of `key`, in table order: position i is the unit with
  // index i. The unit dialog preselects position (key & 0xFF).
  std::vector<std::string> GetNamen(std::uint16_t key) const;
  // The same handed one by one to a list control.
  void FillListBox(std::uint16_t key, const std::function<void(const std::string&)>& addString) const;
  void FillComboBox(std::uint16_t key, const std::function<void(const std::string&)>& addString) const {
    FillListBox(key, addString);
  }

  const std::vector<CMEinheitElement*>& Elemente() const { return m_Elemente; }

 private:
  std::vector<CMEinheitElement*> m_Elemente;  // owned
};

// The one table of the process (built on first use, lives until exit).
CMEinheitListe& EinheitListe();
