/*
 * Keeps the project record in step between the input page, the document and the file. The page
 * works on a copy, which the document compares with its own record through operator== and then
 * assigns, so the field lists of these two operators decide what counts as a change and what
 * arrives. Serialize walks the fields in file order, with gates for those that depend on the
 * document version. These lists are written out by hand, so a new field must be added to each one
 * that concerns it.
 */
#include "document/project.h"

#include "calc/document_query.h"
#include "platform/archive/archive.h"

namespace {

void Text(plat::Archive& ar, std::string& s) {
  if (ar.IsStoring()) {
    ar << s;
  } else {
    ar >> s;
  }
}

// Files before the postcode fields kept "12345 Town" in the town field.
void TeileOrt(CWString& ort, CWString& plz) {
  // Splits at the first space: "12345 Bad Town" gives the postcode "12345" and the town "Bad
  // Town". A text without a space leaves both fields as they were.
  const auto pos = ort.m_strWert.find(' ');
  if (pos == std::string::npos) return;
  plz.m_strWert = ort.m_strWert.substr(0, pos);
  ort.m_strWert = ort.m_strWert.substr(pos + 1);
}

}  // namespace

CProjekt::CProjekt() {
  for (CWString* t :
       {&m_Nummer, &m_Bearbeiter, &m_Datum,    &m_EName1, &m_EName2,    &m_EStrasse, &m_EOrt,      &m_ETelefon,
        &m_EFax,   &m_EEmail,     &m_EHandy,   &m_EWeb,   &m_EAnsprech, &m_KundenNr, &m_Matchcode, &m_VertreterNr,
        &m_SName1, &m_SName2,     &m_SStrasse, &m_SOrt,   &m_Anrede,    &m_EPlz,     &m_SPlz,      &m_Rabatt})
    t->m_nStatus = CWerte::STATUS_BENUTZER;
}

// The copy constructor also goes through here, so a member missing from this list would keep its
// initial value in a new copy.
CProjekt& CProjekt::operator=(const CProjekt& o) {
  if (this == &o) return *this;
  m_nEingabeStatus = o.m_nEingabeStatus;
  m_Nummer = o.m_Nummer;
  m_Bearbeiter = o.m_Bearbeiter;
  m_Datum = o.m_Datum;
  m_EName1 = o.m_EName1;
  m_EName2 = o.m_EName2;
  m_EStrasse = o.m_EStrasse;
  m_EOrt = o.m_EOrt;
  m_ETelefon = o.m_ETelefon;
  m_EFax = o.m_EFax;
  m_EEmail = o.m_EEmail;
  m_EHandy = o.m_EHandy;
  m_EWeb = o.m_EWeb;
  m_EAnsprech = o.m_EAnsprech;
  m_KundenNr = o.m_KundenNr;
  m_Matchcode = o.m_Matchcode;
  m_VertreterNr = o.m_VertreterNr;
  m_SName1 = o.m_SName1;
  m_SName2 = o.m_SName2;
  m_SStrasse = o.m_SStrasse;
  m_SOrt = o.m_SOrt;
  m_Anrede = o.m_Anrede;
  m_EPlz = o.m_EPlz;
  m_SPlz = o.m_SPlz;
  m_Rabatt = o.m_Rabatt;
  m_strBezirksschornsteinfeger = o.m_strBezirksschornsteinfeger;
  for (int i = 0; i < 3; ++i) m_strFrei[i] = o.m_strFrei[i];
  m_nFrei = o.m_nFrei;
  m_dHoeheEmpfaenger = o.m_dHoeheEmpfaenger;
  m_dHoeheStandort = o.m_dHoeheStandort;
  return *this;
}

bool CProjekt::operator==(const CProjekt& o) const {
  // Entry i must name the same field in both arrays. Only m_strWert is compared, so a different
  // m_nStatus alone leaves the records equal.
  const CWString* a[] = {&m_Nummer,    &m_Bearbeiter, &m_Datum,     &m_EName1,      &m_EName2, &m_EStrasse,
                         &m_EOrt,      &m_ETelefon,   &m_EFax,      &m_EEmail,      &m_EHandy, &m_EWeb,
                         &m_EAnsprech, &m_KundenNr,   &m_Matchcode, &m_VertreterNr, &m_SName1, &m_SName2,
                         &m_SStrasse,  &m_SOrt,       &m_Anrede,    &m_EPlz,        &m_SPlz,   &m_Rabatt};
  const CWString* b[] = {&o.m_Nummer,    &o.m_Bearbeiter, &o.m_Datum,     &o.m_EName1,      &o.m_EName2, &o.m_EStrasse,
                         &o.m_EOrt,      &o.m_ETelefon,   &o.m_EFax,      &o.m_EEmail,      &o.m_EHandy, &o.m_EWeb,
                         &o.m_EAnsprech, &o.m_KundenNr,   &o.m_Matchcode, &o.m_VertreterNr, &o.m_SName1, &o.m_SName2,
                         &o.m_SStrasse,  &o.m_SOrt,       &o.m_Anrede,    &o.m_EPlz,        &o.m_SPlz,   &o.m_Rabatt};
  for (std::size_t i = 0; i < std::size(a); ++i)
    if (a[i]->m_strWert != b[i]->m_strWert) return false;
  // Every stored field counts, so that any edit of the page marks the document modified.
  if (m_strBezirksschornsteinfeger != o.m_strBezirksschornsteinfeger || m_nFrei != o.m_nFrei ||
      m_dHoeheEmpfaenger != o.m_dHoeheEmpfaenger)
    return false;
  for (int i = 0; i < 3; ++i)
    if (m_strFrei[i] != o.m_strFrei[i]) return false;
  return true;
}

// The order of the calls is the file layout for saving and loading alike; a line moved or inserted
// in between would shift the data read after it.
void CProjekt::Serialize(plat::Archive& ar) {
  for (CWString* t : {&m_Nummer, &m_Bearbeiter, &m_Datum, &m_EName1, &m_EName2, &m_EStrasse, &m_EOrt, &m_ETelefon,
                      &m_EFax, &m_SName1, &m_SName2, &m_SStrasse, &m_SOrt, &m_Anrede})
    t->Serialize(ar);
  if (DokumentVersionAb(ar, 6)) {
    m_KundenNr.Serialize(ar);
    m_Matchcode.Serialize(ar);
    m_VertreterNr.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 20)) {
    m_EPlz.Serialize(ar);
    m_SPlz.Serialize(ar);
    if (ar.IsStoring()) {
      ar << m_dHoeheEmpfaenger;
    } else {
      ar >> m_dHoeheEmpfaenger;
    }
  } else {
    // Without stored postcodes, each is cut out of the town just read; -99 marks the heights as
    // missing.
    TeileOrt(m_EOrt, m_EPlz);
    TeileOrt(m_SOrt, m_SPlz);
    m_dHoeheEmpfaenger = -99.0;
    m_dHoeheStandort = -99.0;
  }
  if (DokumentVersionAb(ar, 21)) {
    m_Rabatt.Serialize(ar);
    m_EEmail.Serialize(ar);
    m_EWeb.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 38)) m_EHandy.Serialize(ar);
  if (DokumentVersionAb(ar, 41)) m_EAnsprech.Serialize(ar);
  if (DokumentVersionAb(ar, 51)) {
    if (ar.IsStoring()) {
      ar << m_nEingabeStatus;
    } else {
      ar >> m_nEingabeStatus;
    }
  } else {
    m_nEingabeStatus = 1;
  }
  if (DokumentVersionAb(ar, 96)) Text(ar, m_strBezirksschornsteinfeger);
  if (DokumentVersionAb(ar, 103))
    for (auto& s : m_strFrei) Text(ar, s);
  if (DokumentVersionAb(ar, 111)) {
    if (ar.IsStoring()) {
      ar << m_nFrei;
    } else {
      ar >> m_nFrei;
    }
  }
}

std::string CProjekt::GetStandardDateiname(bool mehrfach) const {
  std::string name;
  // The unsigned type keeps bytes from 0x80 up, such as umlauts, above the control range; as
  // negative values they would be dropped.
  for (unsigned char c : m_Nummer.m_strWert) {
    if (c < 0x20 || c == 0x7F) continue;
    if (std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
      name += '_';
      continue;
    }
    name += static_cast<char>(c);
  }
  // Each replacement shortens the name by one character, so the loop ends: "A...B" becomes "A_.B".
  // It runs before the ends are trimmed, so "..7" gives "_7" and not "7".
  for (std::size_t p; (p = name.find("..")) != std::string::npos;) name.replace(p, 2, "_");
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) name = "Unbenann";
  return name + (mehrfach ? ".JX3" : ".JX1");
}

const std::string& CProjekt::fnGetTopic() const {
  // Static, so that the returned reference outlives the call.
  static const std::string topic = "PROJEKT";
  return topic;
}
