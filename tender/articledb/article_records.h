// The records in which the article database hands catalogue data to its users.
//
// CZVArtikel and CSystem also cross into the manufacturer extension, which reads their members
// directly, so their member order is part of the interface and must not change. CMaszWerte and
// CMaszNamen are the dimension values of an article (MASZE) and the labels of its component kind
// (ZUORD); a CZVArtikel may own one CMaszWerte. CVelkArtikelDaten is the part of a tender line that
// the article and special-article tables fill: the tender model copies it into its line, so this
// library does not depend on the model.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/values.h"
#include "tagtext/quarn_string.h"

// Dimension values of an article (one MASZE record).
class CMaszWerte {
 public:
  static constexpr int kAnzahl = 10;

  CMaszWerte();  // empty number, assignment 0, all values 0 [mm]
  ~CMaszWerte() = default;
  CMaszWerte(const CMaszWerte&) = default;
  CMaszWerte& operator=(const CMaszWerte&) = default;

  std::string m_ArtNr;                 // ARTNR
  int m_ZuordNr = 0;                   // ZUORDNR: the label set in ZUORD
  std::array<CWDouble, kAnzahl> m_M;   // M1..M10 [mm]
};

// Dimension labels of one component kind (one ZUORD record).
class CMaszNamen {
 public:
  static constexpr int kAnzahl = 10;

  CMaszNamen();  // assignment 0, name "---", labels "Maß 1" .. "Maß 10"
  ~CMaszNamen();
  CMaszNamen(const CMaszNamen&) = default;
  CMaszNamen& operator=(const CMaszNamen&) = default;

  int m_ZuordNr = 0;                       // ZUORDNR
  CQUARNString m_Bezeich;                  // BEZEICH: name of the component kind
  std::array<CQUARNString, kAnzahl> m_M;   // labels of M1..M10 ("NL" is the useful length)
};

// One catalogue article. Prices are whole cents. The member order is read by the extension.
class CZVArtikel {
 public:
  CZVArtikel() = default;
  ~CZVArtikel() = default;  // deletes the owned dimension values
  // Copy and assignment take every member from the article number to m_dFrei; a copy starts
  // without dimension values and with dimension number 0, an assignment keeps its own two.
  CZVArtikel(const CZVArtikel& other);
  CZVArtikel& operator=(const CZVArtikel& other);

  // "%s %5d %s" of the article number, the diameter and the match code padded to 12 characters.
  void Info(std::string& out) const;
  void operator~() {}  // does nothing (kept for the extension's callers)

  // --- special strings: "flags|article number|designation|DXF text" ---
  // Text before the first "|"; empty without "|" or when that "|" is the last character.
  static void FlagsFromSpecial(const std::string& special, std::string& out);
  // Text between the first and the second "|" (to the end when there is no second one).
  static void ArtNrFromSpecial(const std::string& special, std::string& out);
  // Text between the second and the third "|" (to the end when there is no third one).
  static void BezeichFromSpecial(const std::string& special, std::string& out);
  // Text after the third "|"; false (and `out` empty) when there is none or nothing follows it.
  static bool DxfTextFromSpecial(const std::string& special, std::string& out);
  // True unless the first character is "X" (disabled).
  static bool SpecialEnabled(const std::string& special);
  // enable: a leading "X" becomes "U"; !enable: any other first character becomes "X".
  static void SpecialEnable(std::string& special, bool enable);
  // Replaces the text after the third "|" when at least one character follows it.
  static void ExchangeDXF(std::string& special, const std::string& dxf);

  CQUARNString m_ArtNr;      // ARTNR
  CQUARNString m_IdentNr;    // IDENTNR, untrimmed as stored
  int m_SysNr = 0;           // SYSNR
  CQUARNString m_Match;      // MATCH
  int m_Durchm = 0;          // DURCHM [mm]
  CQUARNString m_Sort;       // SORT
  CQUARNString m_ArtBez1;    // ARTBEZ1
  CQUARNString m_ArtBez2;    // ARTBEZ2
  int m_ArtGr = 0;           // ARTGR: article group
  int m_ME = 0;              // ME: unit
  int m_PE = 0;              // PE: price unit
  int m_PreisDM = 0;         // VKPREIS [cents DM]
  int m_PreisEuro = 0;       // EURO [cents EUR]
  CQUARNString m_Zusatz;     // ZUSATZ (first line)
  double m_Gewicht = 0.0;    // GEWICHT [kg]
  int m_nFrei1 = 0;          // free for the caller; this layer neither fills nor reads them
  int m_nFrei2 = 0;
  CQUARNString m_FreiText;
  double m_dFrei = 0.0;
  int m_MaszNr = 0;          // MASZNR
  std::unique_ptr<CMaszWerte> m_pMasze;  // owned dimension values, null unless the owner sets them
};

// One product system (one SYSTEMS record).
class CSystem {
 public:
  CSystem() = default;
  ~CSystem();
  CSystem(const CSystem&) = default;
  CSystem& operator=(const CSystem&) = default;

  // flag: "%3d: %s (%s)" of number, name and manufacturer; no flag: "%s %s" of manufacturer, name.
  void Text(std::string& out, int flag) const;
  std::string Text(int flag = 0) const {
    std::string s;
    Text(s, flag);
    return s;
  }
  void Edit() {}  // does nothing (kept for the extension's callers)

  int m_SysNr = -1;          // SYSNR; -1 for a new record
  CQUARNString m_Herst;      // HERST: manufacturer
  CQUARNString m_Bezeich;    // BEZEICH: name
  CQUARNString m_Durchm;     // DURCHM: diameters [mm] separated by "|"
  bool m_bVerb = true;       // VERB: connecting-piece system
  bool m_bSchorn = true;     // SCHORN: chimney system
};

// The systems a document or dialog lists.
class CSystemVector : public std::vector<CSystem> {
 public:
  // Number of the first system whose Text(0) equals `text` exactly; -1 when none.
  int FindSysNr(const std::string& text) const;
};

// One entry of the quick selection's system list.
struct CVelkSystems {
  int m_Nummer = 0;     // system number
  std::string m_Text1;  // the system's display text
};

// What the article tables write into a tender line. The special-article table fills only the
// members it has and leaves the others as the caller set them, so the model passes the line's
// current values in and copies the result back.
struct CVelkArtikelDaten {
  std::string ArtNr;
  std::string IdentNr;
  std::string Match;
  std::string Sort;
  std::string ArtBez1;
  std::string ArtBez2;
  std::string Zusatz;
  int ArtGr = 0;
  int MaszNr = 0;
  int Durchm = 0;      // [mm]
  int SysNr = 0;
  double Gewicht = 0;  // [kg]
  double ListeDM = 0;  // list price and catalogue price [DM]
  double KatalogDM = 0;
  double ListeEUR = 0;  // list price and catalogue price [EUR]
  double KatalogEUR = 0;
};

// The fixed rate DM per euro, held in single precision as every conversion of the tender uses it.
inline constexpr float kDMProEuro = 1.95583f;
// Euro price -> DM price rounded to cents (halves away from zero).
double EuroToDM(double euro);
