// The office tables of the calculation program: addresses (ADRESSE), stored remarks (BEMERKUN),
// the program's users (ZNTANWENDER), places by postcode with their height (PLZORT), numbered
// information texts (INFODB) and stored installation variants (VARIANTE).
//
// The dialogs read and write most of these columns themselves; the classes hold the file layouts
// and the lookups that several parts of the program share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/tab_list_sink.h"
#include "foundation/table_base.h"

// ADRESSE: the address book. Kept in record order after an open that could not build its tags.
class CTabAdresse : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabAdresse(plat::dbase::Context& ctx, const std::string& path);

  // The tags had to be built anew at the open and the table was left in record order.
  bool IndexNeuErstellt() const { return m_bInSatzfolge; }

  CCharCol m_MATCH{*this, "MATCH"};  // match code
  CCharCol m_NAME1{*this, "NAME1"};
  CCharCol m_NAME2{*this, "NAME2"};
  CCharCol m_NAME1_SOUN{*this, "NAME1_SOUN"};  // CDatenbank::NamePhoneticKey of NAME1
  CCharCol m_STRASSE{*this, "STRASSE"};
  CCharCol m_PLZ{*this, "PLZ"};
  CCharCol m_ORT{*this, "ORT"};
  CCharCol m_LAND{*this, "LAND"};
  CCharCol m_TELEFON{*this, "TELEFON"};
  CCharCol m_TELEFAX{*this, "TELEFAX"};
  CCharCol m_ANSPRECH{*this, "ANSPRECH"};
  CMemoCol m_BEMERKUNG{*this, "BEMERKUNG"};
  CCharCol m_EMAIL{*this, "EMAIL"};
  CCharCol m_URL{*this, "URL"};
  CMemoCol m_DUMMY{*this, "DUMMY"};
  CCharCol m_HANDY{*this, "HANDY"};
  CCharCol m_KUNDENNR{*this, "KUNDENNR"};  // customer number of the tender program's files; unbound here

 protected:
  // The same table in a layout with more fields (the tender program's files): opened as it is,
  // whatever order the open leaves.
  CTabAdresse(plat::dbase::Context& ctx, const std::string& path, const CTabLayout& layout);

 private:
  bool m_bInSatzfolge = false;
};

// BEMERKUN: stored remark texts, plain and formatted (RTF).
class CTabBemerkung : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabBemerkung(plat::dbase::Context& ctx, const std::string& path);

  CCharCol m_MATCH{*this, "MATCH"};
  CMemoCol m_BEMERKUNG{*this, "BEMERKUNG"};
  CMemoCol m_RTFBEMERK{*this, "RTFBEMERK"};
};

// ZNTANWENDER: the program's users, one record each.
class CTabAnwender : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabAnwender(plat::dbase::Context& ctx, const std::string& path);

  // NAME3 is held third, after the two other name lines, although it is the file's last field.
  CCharCol m_NAME1{*this, "NAME1"};
  CCharCol m_NAME2{*this, "NAME2"};
  CCharCol m_NAME3{*this, "NAME3"};
  CCharCol m_STRASSE{*this, "STRASSE"};
  CCharCol m_PLZORT{*this, "PLZORT"};
  CCharCol m_TEL{*this, "TEL"};
  CCharCol m_FAX{*this, "FAX"};
  CCharCol m_HANDY{*this, "HANDY"};
  CCharCol m_EMAIL{*this, "EMAIL"};
  CCharCol m_WWW{*this, "WWW"};
  CCharCol m_SNR{*this, "SNR"};  // user key of the tender program's files; unbound in this layout

 protected:
  // The same table in a layout with more fields (the tender program's files).
  CTabAnwender(plat::dbase::Context& ctx, const std::string& path, const CTabLayout& layout);
};

// PLZORT: places by postcode with country and geodetic height.
class CTabPlzOrt : public CTabBase {
 public:
  static constexpr double kNichtGefunden = -99.0;

  static const CTabLayout& Layout();
  CTabPlzOrt(plat::dbase::Context& ctx, const std::string& path);

  // Lists the places whose postcode begins with `plz`. With an empty `ort` and a non-empty list
  // the first place becomes `ort`, is selected and the result is true; otherwise false.
  virtual bool FillComboBox(const std::string& plz, std::string& ort, CTabListSink& list);
  // Geodetic height [m] of the place `ort` (exact spelling) under the postcode `plz`;
  // kNichtGefunden when there is none. `land` receives its country. On a hit the place number is
  // handed to the current document (SetOrtsnummerHandler), when the file has place numbers.
  virtual double LookupPlz(const std::string& plz, const std::string& ort, std::string* land = nullptr);
  // Picture file and supplier of the place number `id` for the printout; both empty when unknown.
  void GetByKey(long id, std::string& jpg, std::string& liefer);
  // Positions on the first live record of exactly this postcode (not one that merely begins
  // with it); false when there is none. NextPlz moves on to the next such record.
  bool SeekPlz(const std::string& plz);
  bool NextPlz(const std::string& plz);

  // Receives the place number of every successful LookupPlz (the document stores it); an empty
  // function removes it. Returns the previous one.
  using OrtsnummerHandler = std::function<void(long id)>;
  static OrtsnummerHandler SetOrtsnummerHandler(OrtsnummerHandler handler);

  CCharCol m_PLZ{*this, "PLZ"};
  CCharCol m_ORT{*this, "ORT"};
  CCharCol m_LAND{*this, "LAND"};
  CNumericCol m_GEOH{*this, "GEOH"};  // [m]
  CBoolCol m_HAND{*this, "HAND"};
  CCharCol m_JPG{*this, "JPG"};  // older files lack JPG, ID and LIEFER
  CNumericCol m_ID{*this, "ID"};
  CCharCol m_LIEFER{*this, "LIEFER"};

 protected:
  // The same table in a layout with fewer fields (the tender program's files).
  CTabPlzOrt(plat::dbase::Context& ctx, const std::string& path, const CTabLayout& layout);
};

// INFODB: information texts by number (key: the number formatted "%3d").
class CTabInfo : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabInfo(plat::dbase::Context& ctx, const std::string& path);

  // The text of number `nr` (the record becomes current); empty when there is none.
  std::string GetInfo(int nr);

  CNumericCol m_INFOID{*this, "INFOID"};
  CMemoCol m_INFO{*this, "INFO"};
};

// VARIANTE: named installation variants; CONFIG holds the six structure choices as text.
class CTabVariante : public CTabBase {
 public:
  static const CTabLayout& Layout();
  CTabVariante(plat::dbase::Context& ctx, const std::string& path);

  // Makes the first variant named exactly `name` current; false when there is none. The name
  // enters the query as a value, so any character in it is safe.
  bool FindVariante(std::string_view name);

  CNumericCol m_BART{*this, "BART"};  // construction number
  CCharCol m_VARIANTE{*this, "VARIANTE"};
  CMemoCol m_CONFIG{*this, "CONFIG"};
};
