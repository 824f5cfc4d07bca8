// The tender program's own tables beside the article database: customer addresses (ADRESSE in
// the tender layout, with customer numbers), the program's users (ZNTANWENDER), places by postcode
// (PLZORT) and stored remark texts (BEMERKUN), all in the tender database folder.
//
// CVELKDatenbank is their dBASE context and owns the table objects. It brings the address and user
// tables to their current layouts before they open, keeps the phonetic keys of the addresses up to
// date after their index had to be built anew, and opens the address and remark tables again on
// demand. A table that cannot be opened is reported by name and left out; the program goes on.
//
// The dBASE kit's memory settings and file-handle count that the settings file may carry (section
// "CodeBase") have no meaning for our dBASE layer, which holds its tables in memory: they are
// ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/tab_list_sink.h"
#include "foundation/tab_office.h"
#include "foundation/table_base.h"
#include "platform/dbase/dbase.h"

// ADRESSE in the tender layout: the calculation program's address book with the customer number
// KUNDENNR last; DUMMY holds the customer's discount group (a number as text).
class CTabVelkAdresse : public CTabAdresse {
 public:
  static const CTabLayout& Layout();
  CTabVelkAdresse(plat::dbase::Context& ctx, const std::string& path);

  // The tags had to be built anew (the table was created now, rebuilt by the upgrade, or a tag
  // could not be built): the phonetic keys are to be recomputed.
  bool m_bIndexNeu = false;

 private:
  // `neu`: the file did not exist before the open.
  CTabVelkAdresse(plat::dbase::Context& ctx, const std::string& path, bool neu);
};

// ZNTANWENDER in the tender layout: the calculation program's user table with the user key SNR
// in front.
class CTabVelkAnwender : public CTabAnwender {
 public:
  static const CTabLayout& Layout();
  CTabVelkAnwender(plat::dbase::Context& ctx, const std::string& path);
};

// PLZORT in the tender layout: the calculation program's place table without picture, place
// number and supplier. Lookups take the postcode exactly: 1234 never finds 12345.
class CVelkTabPlzOrt : public CTabPlzOrt {
 public:
  static const CTabLayout& Layout();
  CVelkTabPlzOrt(plat::dbase::Context& ctx, const std::string& path);

  // Lists the places of the postcode in index order. With an empty `ort` and a non-empty list the
  // first place becomes `ort` and is selected: true; otherwise false.
  bool FillComboBox(const std::string& plz, std::string& ort, CTabListSink& list) override;
  // Geodetic height [m] of the place `ort` (exact) under the postcode; kNichtGefunden when none.
  double LookupPlz(const std::string& plz, const std::string& ort, std::string* land = nullptr) override;
};

// BEMERKUN (the calculation program's layout) with the lookup of a remark by its key.
class CTabVelkBemerkung : public CTabBemerkung {
 public:
  using CTabBemerkung::CTabBemerkung;
  // The remark of the last record whose key is exactly `key`; empty when none.
  std::string GetText(const std::string& key);
};

// Which of the tender database's tables opened.
struct CVelkDbOpenResult {
  std::vector<std::string> fehlend;  // tables that could not be opened, by name
  bool AlleOffen() const { return fehlend.empty(); }
};

class CVELKDatenbank : public plat::dbase::Context {
 public:
  CVELKDatenbank();
  ~CVELKDatenbank();
  CVELKDatenbank(const CVELKDatenbank&) = delete;
  CVELKDatenbank& operator=(const CVELKDatenbank&) = delete;

  // The folder of the tables (default: the tender database folder of "velkD.ini").
  void SetOrdner(const std::string& folder) { m_strOrdner = folder; }
  const std::string& Ordner() const { return m_strOrdner; }

  // Start-up: upgrades and opens the address, user and place tables.
  CVelkDbOpenResult OpenDatabase();
  // true: opens the address table when it is not open (recomputing the phonetic keys after its
  // index was built anew); false: closes it. Returns whether it is open afterwards.
  bool OpenAdresse(bool open);
  bool OpenBemerkung(bool open);
  // Sets the phonetic key of every address from its NAME1.
  void RebuildSoundex();

  std::string GetAdressePfad() const { return TabellenPfad("ADRESSE"); }
  std::string GetAnwenderPfad() const { return TabellenPfad("ZNTANWENDER"); }
  // The table `name` (without extension) of the folder, or the user's own copy of it when the
  // user may not write the folder's table and has made a copy by changing it.
  std::string TabellenPfad(const std::string& name) const;
  // The user's folder of those copies (default: "velkdaten" in the user's configuration folder).
  std::string EigenerOrdner() const;
  void SetEigenerOrdner(const std::string& folder) { m_strEigenerOrdner = folder; }

  CTabVelkAdresse* m_pAdresse = nullptr;
  CTabVelkBemerkung* m_pBemerkung = nullptr;
  CTabVelkAnwender* m_pAnwender = nullptr;
  CVelkTabPlzOrt* m_pPlzOrt = nullptr;
  bool m_bNichtVerfuegbar = false;  // a table could not be opened

 private:
  void Report(const std::string& table);
  void DeleteTables();

  std::string m_strOrdner;
  std::string m_strEigenerOrdner;  // empty: the default (EigenerOrdner)
  std::unique_ptr<CTabVelkAdresse> m_adresse;
  std::unique_ptr<CTabVelkBemerkung> m_bemerkung;
  std::unique_ptr<CTabVelkAnwender> m_anwender;
  std::unique_ptr<CVelkTabPlzOrt> m_plzOrt;
};
