// The seven tables of the article database: special articles (SONDERAR), product systems
// (SYSTEMS), the assignment of articles to systems and diameters (SYSARTI), dimension label sets
// (ZUORD), dimension values (MASZE), the catalogue articles (ARTIKEL) and other cost positions
// (EXTRA).
//
// Each class states its file layout once (Layout(), used to create, open and upgrade the table)
// and opens through the calculation program's table base, so a table that could not be opened has
// no data handle and every lookup on it answers "not found". The record mappings between a table
// and the records of article_records.h live with the table they read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/table_base.h"
#include "tender/articledb/article_records.h"

// Article numbers padded with blanks to the width of their key field, so that a seek compares the
// whole number and never takes a longer number that begins with it.
std::string PadArtNr(std::string_view artNr, int width);
// The field's characters without trailing blanks (cut at a NUL).
std::string Str4ToCString(const CTabColumn& column);

// SONDERAR: articles outside the catalogue that the user stored.
class CSONDERART : public CTabBase {
 public:
  static constexpr int kArtNrBreite = 15;
  static const CTabLayout& Layout();
  CSONDERART(plat::dbase::Context& ctx, const std::string& path);

  // Positions on the record whose number is exactly `artNr` (PRIMKEY): 0 when found, -1 for an
  // empty number, else the seek result (nothing found).
  int SeekArtNr(std::string_view artNr);
  int SeekNext(std::string_view key);
  // Current record into a tender line (number, ident number = number, match code, sort key,
  // designations, weight, both prices); other members keep their values.
  void ToVelkArtikel(CVelkArtikelDaten& line) const;
  // Current record into an article record.
  void ToZVArtikel(CZVArtikel& art) const;
  // Writes the article into the current record (GEWICHT included).
  void SetFelder(const CZVArtikel& art);

  CCharCol m_ARTNR{*this, "ARTNR"};
  CNumericCol m_SYSNR{*this, "SYSNR"};
  CCharCol m_MATCH{*this, "MATCH"};
  CNumericCol m_DURCHM{*this, "DURCHM"};
  CNumericCol m_DM2{*this, "DM2"};
  CCharCol m_SORT{*this, "SORT"};
  CCharCol m_ARTBEZ1{*this, "ARTBEZ1"};
  CCharCol m_ARTBEZ2{*this, "ARTBEZ2"};
  CNumericCol m_ARTGR{*this, "ARTGR"};
  CCharCol m_ME{*this, "ME"};
  CCharCol m_PE{*this, "PE"};
  CNumericCol m_VKPREIS{*this, "VKPREIS"};  // [DM]
  CNumericCol m_EURO{*this, "EURO"};        // [EUR]
  CNumericCol m_MASZNR{*this, "MASZNR"};
  CNumericCol m_GEWICHT{*this, "GEWICHT"};  // [kg]
};

// SYSTEMS: the product systems with their tender texts.
class CSYSTEMS : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CSYSTEMS(plat::dbase::Context& ctx, const std::string& path);

  // Positions on system `sysNr` (PRIMKEY, "%10d"); true when found.
  bool SeekSysNr(int sysNr);
  // Current record into a system record (memo diameters: first line only).
  void ToSystem(CSystem& system) const;
  std::string GetSystemText(int sysNr);  // BEZEICH; empty when none
  std::string GetHersteller(int sysNr);  // HERST; empty when none
  std::string GetWarengruppe(int sysNr); // WG; empty when none
  // True when the system exists and is offered (ENABLE 1); the hidden systems only with
  // `alleSysteme`.
  bool IsEnabled(int sysNr, bool alleSysteme);
  // The systems that are listed only with the all-systems switch.
  static bool IsVerborgen(int sysNr);

  CNumericCol m_SYSNR{*this, "SYSNR"};
  CCharCol m_HERST{*this, "HERST"};
  CCharCol m_BEZEICH{*this, "BEZEICH"};
  CMemoCol m_DURCHM{*this, "DURCHM"};  // diameters [mm] separated by "|"
  CNumericCol m_ENABLE{*this, "ENABLE"};
  CMemoCol m_AUS_KURZ{*this, "AUS_KURZ"};  // short tender text
  CMemoCol m_AUS_LANG{*this, "AUS_LANG"};  // long tender text
  CCharCol m_WG{*this, "WG"};              // article group
  CNumericCol m_ZUBEHOER{*this, "ZUBEHOER"};
  CNumericCol m_POS{*this, "POS"};          // display order
  CBoolCol m_VERB{*this, "VERB"};
  CBoolCol m_SCHORN{*this, "SCHORN"};
};

// SYSARTI: which article belongs to which system and diameter, with its sort key.
class CSYSARTI : public CTabBase {
 public:
  static constexpr int kArtNrBreite = 30;
  static const CTabLayout& Layout();
  CSYSARTI(plat::dbase::Context& ctx, const std::string& path);

  int SeekArtNr(std::string_view artNr);  // 0 when found
  // Query and sort over SYSARTI with its ARTIKEL record (the search relation); positions on the
  // first record: 0 when there is one.
  int RunQuery(std::string_view query, std::string_view sort);
  int SkipRelation(long n = 1);  // 0 while records follow
  // SYSNR / DURCHM of the first assignment of exactly this article number; -1 when none.
  int GetSysNrByArtNr(std::string_view artNr);
  int GetDurchmByArtNr(std::string_view artNr);
  // Key of the SEARCHART tag for an assignment (the field widths of the tag expression).
  static std::string SearchArtKey(int sysNr, std::string_view artNr, int durchm);

  CNumericCol m_SYSNR{*this, "SYSNR"};
  CCharCol m_ARTNR{*this, "ARTNR"};
  CNumericCol m_DURCHM{*this, "DURCHM"};  // [mm]
  CCharCol m_SORT{*this, "SORT"};
};

// ZUORD: dimension label sets by assignment number.
class CZUORD : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CZUORD(plat::dbase::Context& ctx, const std::string& path);

  bool SeekZuordNr(int zuordNr);  // PRIMKEY "%3d"
  void ToMaszNamen(CMaszNamen& namen) const;
  void FromMaszNamen(const CMaszNamen& namen);

  CNumericCol m_ZUORDNR{*this, "ZUORDNR"};
  CCharCol m_BEZEICH{*this, "BEZEICH"};
  CCharCol m_M1{*this, "M1"}, m_M2{*this, "M2"}, m_M3{*this, "M3"}, m_M4{*this, "M4"}, m_M5{*this, "M5"};
  CCharCol m_M6{*this, "M6"}, m_M7{*this, "M7"}, m_M8{*this, "M8"}, m_M9{*this, "M9"}, m_M10{*this, "M10"};
  CCharCol& Label(int i);  // i = 0..9
  const CCharCol& Label(int i) const;
};

// MASZE: dimension values of an article.
class CMASZE : public CTabBase {
 public:
  static constexpr int kArtNrBreite = 30;
  static const CTabLayout& Layout();
  CMASZE(plat::dbase::Context& ctx, const std::string& path);

  bool SeekArtNr(std::string_view artNr);  // exact number on PRIMKEY
  void ToMaszWerte(CMaszWerte& werte) const;
  void FromMaszWerte(const CMaszWerte& werte);

  CNumericCol m_ZUORDNR{*this, "ZUORDNR"};
  CNumericCol m_M1{*this, "M1"}, m_M2{*this, "M2"}, m_M3{*this, "M3"}, m_M4{*this, "M4"}, m_M5{*this, "M5"};
  CNumericCol m_M6{*this, "M6"}, m_M7{*this, "M7"}, m_M8{*this, "M8"}, m_M9{*this, "M9"}, m_M10{*this, "M10"};
  CNumericCol m_MUFFE{*this, "MUFFE"};
  CCharCol m_ARTNR{*this, "ARTNR"};
  CNumericCol& Wert(int i);  // i = 0..9, [mm]
  const CNumericCol& Wert(int i) const;
};

// ARTIKEL: the catalogue.
class CARTIKEL : public CTabBase {
 public:
  static constexpr int kArtNrBreite = 30;
  static constexpr const char* kVersionArtNr = "XXX";  // record that labels the catalogue
  static const CTabLayout& Layout();
  CARTIKEL(plat::dbase::Context& ctx, const std::string& path);

  // Positions on the article whose number is exactly `artNr` (PRIMKEY): 0 when found, -1 for an
  // empty number, else the seek result.
  int SeekArtNr(std::string_view artNr);
  // First article whose match code begins with `match` (MATCH): the seek result, 0 when found.
  int SeekMatch(std::string_view match);
  int SeekNext(std::string_view key);
  void ToZVArtikel(CZVArtikel& art) const;
  void ToVelkArtikel(CVelkArtikelDaten& line) const;
  void SetFelder(const CZVArtikel& art);
  // Query and sort over ARTIKEL with its MASZE, SYSTEMS and SYSARTI records (fields named
  // "SYSARTI->SYSNR" and so on); positions on the first record: 0 when there is one.
  int RunQuery(std::string_view query, std::string_view sort);
  int SkipRelation(long n = 1);  // 0 while records follow
  // ARTBEZ1 of the record "XXX"; empty when there is none.
  std::string GetVersionText();

  CCharCol m_ARTNR{*this, "ARTNR"};
  CNumericCol m_SYSNR{*this, "SYSNR"};
  CCharCol m_MATCH{*this, "MATCH"};
  CNumericCol m_DURCHM{*this, "DURCHM"};  // [mm]
  CNumericCol m_DM2{*this, "DM2"};
  CCharCol m_SORT{*this, "SORT"};
  CCharCol m_ARTBEZ1{*this, "ARTBEZ1"};
  CCharCol m_ARTBEZ2{*this, "ARTBEZ2"};
  CNumericCol m_ARTGR{*this, "ARTGR"};
  CCharCol m_ME{*this, "ME"};
  CCharCol m_PE{*this, "PE"};
  CNumericCol m_VKPREIS{*this, "VKPREIS"};  // [DM]
  CNumericCol m_EURO{*this, "EURO"};        // [EUR]
  CNumericCol m_MASZNR{*this, "MASZNR"};
  CMemoCol m_ZUSATZ{*this, "ZUSATZ"};
  CCharCol m_IDENTNR{*this, "IDENTNR"};
  CNumericCol m_GEWICHT{*this, "GEWICHT"};  // [kg]
  CNumericCol m_ENABLE{*this, "ENABLE"};    // 1: searches may offer it
};

// EXTRA: stored positions of other costs, numbered 1..N.
class CEXTRA : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CEXTRA(plat::dbase::Context& ctx, const std::string& path);

  bool SeekNummer(int nummer);  // PRIMKEY "%3d"
  void SetFelder(const std::string& text, double dm, double euro);
  void GetFelder(std::string& text, double& dm, double& euro) const;

  CNumericCol m_NUMMER{*this, "NUMMER"};
  CMemoCol m_BEZEICH{*this, "BEZEICH"};
  CNumericCol m_PREIS{*this, "PREIS"};  // [DM]
  CNumericCol m_EURO{*this, "EURO"};    // [EUR]
};
