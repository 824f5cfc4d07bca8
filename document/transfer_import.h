// Transfer object of the automatic processing: a key text that describes one heat generator with
// up to two burner stages, its site and its connecting piece.
//
// The object is itself the heat generator of burner stage 1 and holds stage 2 as a member, so
// the automatic processing can take either stage over into the document as a whole heat
// generator. The parsed site, chimney and connecting-piece values stay plain members; the
// automatic processing reads them directly. Nothing in the text is trusted: unknown keys,
// missing columns and unreadable numbers are ignored or read as 0, never reported as faults.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_failure.h"
#include "calc/heat_generator.h"

class CAufBauE;

class CImportWaerme : public CWaerme {
 public:
  // The only message of the take-over itself (stage 2, heating oil of unknown sulphur content).
  static constexpr const char* MELDUNG_SCHWEFEL = "Brennstoffart nicht definiert (Schwefelgehalt)";

  CImportWaerme();
  ~CImportWaerme() override;
  CImportWaerme(const CImportWaerme&) = delete;
  CImportWaerme& operator=(const CImportWaerme&) = delete;

  // Reads the key lines of `text` (lines at CR/LF; columns at tabs, empty columns skipped;
  // column 2 is the key, column 3 the value). A key that comes twice keeps the last value. A value
  // that is no finite number, and a length or count outside what a building can hold, is not
  // taken: it is named in Verweigert() instead.
  void ParseText(std::string_view text);
  // The refused values of the last ParseText, one line each ("<key>: ..."), CR LF between them;
  // empty when every value was taken.
  const std::string& Verweigert() const { return m_strVerweigert; }
  // Builds burner stage 1 in this object; answers the plausibility messages (empty when fine).
  std::string UebernehmeStufe1(CAufBauE* aufbau);
  // Builds burner stage 2 in m_Stufe2; answers the messages.
  std::string UebernehmeStufe2(CAufBauE* aufbau);

  // Partner mode with its debug attribute: every line goes to `anzeige` before it is read. Set by
  // the command-line handling; an empty sink (the default) shows nothing, so batch runs never block.
  void SetZeilenAnzeige(MessageSink anzeige);

  // --- members in declared order ---
  CWaerme m_Stufe2;              // heat generator of burner stage 2
  std::string m_strLand;         // "BRE_LAND", kept unchanged
  double m_dOrtHoehe = 0.0;      // "ORT_HOEHE" site height [m]
  double m_dTumgMax = 0.0;       // "ORT_TUMG_MAX" highest ambient temperature [°C]
  double m_dTumgMin = 0.0;       // "ORT_TUMG_MIN" lowest ambient temperature [°C]
  double m_dWind = 0.0;          // "ORT_WIND"
  std::int32_t m_nKueste = 0;    // "ORT_KUESTE"
  std::int32_t m_nContTran = 0;  // "CONT_TRAN" transfer container
  // Burner stage 1.
  std::int32_t m_nTypNr1 = 0;  // "BRST1_TYPNR" selects the fuel
  double m_dMassVL1 = 0.0;     // "BRST1_MassVL" full-load mass flow [kg/s]
  double m_dMassTL1 = 0.0;     // "BRST1_MassTL" part-load mass flow [kg/s]; > 0: part load
  double m_dTwVL1 = 0.0;       // "BRST1_TWVL" flue-gas temperature, full load [°C]
  double m_dTwTL1 = 0.0;       // "BRST1_TWTL" flue-gas temperature, part load [°C]
  double m_dPwVL1 = 0.0;       // "BRST1_dPwVL" pressure, full load [Pa]; ≥ 0 overpressure
  double m_dPwTL1 = 0.0;       // "BRST1_dPwTL" pressure, part load [Pa]
  double m_dDdTv1 = 0.0;       // "BRST1_ddTv" read only
  // Burner stage 2.
  std::int32_t m_nTypNr2 = 0;  // "BRST2_TYPNR"
  double m_dSG2 = 0.0;         // "BRST2_SG" sulphur content [%] (type number 4)
  double m_dMassVL2 = 0.0;     // [kg/s]
  double m_dMassTL2 = 0.0;     // [kg/s]
  double m_dTwVL2 = 0.0;       // [°C]
  double m_dTwTL2 = 0.0;       // [°C]
  double m_dPwVL2 = 0.0;       // [Pa]
  double m_dPwTL2 = 0.0;       // [Pa]
  double m_dDdTv2 = 0.0;
  // Chimney and connecting piece (used by the automatic processing).
  double m_dHges = 0.0;              // "dHges" total height [m]
  double m_dHw = 0.0;                // "dHw" effective height [m]
  double m_dSIR = 0.0;               // "s_IR" wall value
  double m_dVerbLaenge = 0.0;        // "VERB_Laenge" connecting-piece length [m]
  std::int32_t m_nVerbBogen = 0;     // "VERB_Bogen" bends
  std::int32_t m_nVerbBogen45 = 0;   // "VERB_Bogen45" bends of 45°
  std::int32_t m_nVerbDaemmung = 0;  // "VERB_Daemmung" insulation
  double m_dAbgasD = 0.0;            // "DABGAS" flue-gas diameter of both stages [m]
  // Working values of the automatic processing.
  std::array<double, 8> m_dArbeitswerte{};
  // Whether the text named a key of burner stage 1 ("BRST1_...") or stage 2 ("BRST2_..."): a
  // request may describe one stage only, and a stage it does not describe is not taken over.
  bool m_bStufe1Beschrieben = false;
  bool m_bStufe2Beschrieben = false;

 private:
  std::string m_strVerweigert;  // see Verweigert()
  // One stage's values, so that both take-overs run the same steps.
  struct Stufe {
    double massVL, massTL, twVL, twTL, pwVL, pwTL;
  };
  // Puts the flue-gas values of one stage into `w`: placeholder heat output, efficiency and CO2,
  // then mass flow, temperature and draught of full load and, when given, of part load, and the
  // round connector of the transferred diameter.
  void SetzeStufe(CWaerme& w, const Stufe& s);

  MessageSink m_zeilenAnzeige;  // where each line read goes first (empty: nowhere)
  // The plausibility check of `w` sets its state word; answers the messages.
  static std::string Plausi(CWaerme& w);
};
