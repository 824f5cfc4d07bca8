/*
 * Sets up the text members of a tender's project record, copies and clears them in bulk and moves
 * them to and from the tender archive. Copying, clearing and storing each walk a hand-written list
 * of members, so a new member takes part only where it is added to the list. One versioned routine
 * serves both directions, and its order of fields is the file format. Records of version 19 or
 * older are converted while they are read.
 */
#include "tender/model/project_record.h"

#include "platform/archive/archive.h"
#include "tender/model/application.h"
#include "tender/model/value_setup.h"

namespace {

// Old files kept the postcode in front of the place: "12345 Town" becomes "12345" and "Town".
void PlzAbtrennen(CWString& plz, CWString& ort) {
  // Only the first blank splits: "12345 Bad Town" leaves "Bad Town" as the place. Without a blank
  // the place stays whole and the postcode is emptied.
  const std::string::size_type blank = ort.m_strWert.find(' ');
  if (blank == std::string::npos) {
    plz.m_strWert.clear();
    return;
  }
  // The postcode is taken first, because the next statement overwrites the text it is cut from.
  plz.m_strWert = ort.m_strWert.substr(0, blank);
  ort.m_strWert = ort.m_strWert.substr(blank + 1);
}

}  // namespace

namespace velk {

CProjekt::CProjekt() {
  InitText(ProjektNr, 1203, 0);
  InitText(Bearbeiter, 1145, 0);
  InitText(Datum, 1205, 0);
  InitText(EName1, 1207, 0);
  InitText(EName2, 1208, 0);
  InitText(EName3, 1214, 0);
  InitText(EStrasse, 1209, 0);
  InitText(EOrt, 1210, 0);
  InitText(ETel, 1212, 0);
  InitText(EFax, 1213, 0);
  InitText(EHandy, 1225, 0);
  InitText(EEmail, 1558, 0);
  InitText(EAnrede, 1216, 0);
  InitText(EAnsprech, 1211, 0);
  InitText(SName1, 1217, 0);
  InitText(SName2, 1218, 0);
  InitText(SStrasse, 1219, 0);
  InitText(SOrt, 1220, 0);
  InitText(EPlz, 1544, 0);
  InitText(SPlz, 1545, 0);
  for (CWString* w :
       {&Datum2,  &EUrl,      &EKdNr, &EMatchcode, &VertNr, &STel,          &SFax,          &SHandy, &SEmail, &SUrl,
        &SAnrede, &SAnsprech, &SKdNr, &SMatchcode, &TextA,  &ERabattgruppe, &SRabattgruppe, &TextB,  &TextC,  &TextD})
    InitText(*w, 0, 0);
}

CProjekt::~CProjekt() = default;

void CProjekt::CopyFrom(const CProjekt& o) {
  if (this == &o) return;
  // Only the text values are assigned, so the target's members keep the setup they got from
  // InitText.
  for (auto m : {&CProjekt::ProjektNr,     &CProjekt::Bearbeiter,   &CProjekt::Datum,   &CProjekt::Datum2,
                 &CProjekt::EName1,        &CProjekt::EName2,       &CProjekt::EName3,  &CProjekt::EStrasse,
                 &CProjekt::EOrt,          &CProjekt::SName1,       &CProjekt::SName2,  &CProjekt::SStrasse,
                 &CProjekt::SOrt,          &CProjekt::ETel,         &CProjekt::EFax,    &CProjekt::EEmail,
                 &CProjekt::EUrl,          &CProjekt::EHandy,       &CProjekt::EAnrede, &CProjekt::EAnsprech,
                 &CProjekt::SEmail,        &CProjekt::SUrl,         &CProjekt::TextA,   &CProjekt::EKdNr,
                 &CProjekt::EMatchcode,    &CProjekt::VertNr,       &CProjekt::EPlz,    &CProjekt::SPlz,
                 &CProjekt::ERabattgruppe, &CProjekt::SRabattgruppe})
    (this->*m).m_strWert = (o.*m).m_strWert;
  GeoHoehe1 = o.GeoHoehe1;
  GeoHoehe2 = o.GeoHoehe2;
}

// Clears the values but not the members' setup; the two heights keep their numbers.
void CProjekt::Reset() {
  for (CWString* w :
       {&ProjektNr, &EName1,     &EName2,  &EName3,    &EStrasse, &EOrt,          &ETel,         &EFax,    &EHandy,
        &EEmail,    &EUrl,       &EAnrede, &EAnsprech, &EKdNr,    &EMatchcode,    &VertNr,       &SName1,  &SName2,
        &SStrasse,  &SOrt,       &STel,    &SFax,      &SHandy,   &SEmail,        &SUrl,         &SAnrede, &SAnsprech,
        &SKdNr,     &SMatchcode, &TextA,   &EPlz,      &SPlz,     &ERabattgruppe, &SRabattgruppe})
    w->m_strWert.clear();
}

const std::string& CProjekt::fnGetTopic() const {
  // Static, because the caller gets a reference that has to outlive the call.
  static const std::string topic;
  return topic;
}

void CProjekt::Serialize(plat::Archive& ar) { Serialize(ar, kFormatVersion); }

void CProjekt::Serialize(plat::Archive& ar, int v) {
  // A record is written in the current layout, whatever version the caller passes.
  if (ar.IsStoring()) v = kFormatVersion;
  for (CWString* w : {&ProjektNr, &Bearbeiter, &Datum, &EName1, &EName2}) w->Serialize(ar);
  // The number in each test is the last version without the fields: a version 68 record has no
  // EName3, a version 69 record has it right after EName2. On loading, a text that is skipped this
  // way keeps the value it had before.
  if (v > 68) EName3.Serialize(ar);
  for (CWString* w : {&EStrasse, &EOrt, &ETel, &EFax, &SName1, &SName2, &SStrasse, &SOrt, &TextA}) w->Serialize(ar);
  if (v > 5)
    for (CWString* w : {&EKdNr, &EMatchcode, &VertNr}) w->Serialize(ar);
  if (v > 19) {
    EPlz.Serialize(ar);
    SPlz.Serialize(ar);
    if (ar.IsLoading())
      ar >> GeoHoehe1;
    else
      ar << GeoHoehe1;
  } else if (ar.IsLoading()) {
    // Has to follow the reading of EOrt and SOrt above, since it cuts the postcodes out of them.
    PlzAbtrennen(EPlz, EOrt);
    PlzAbtrennen(SPlz, SOrt);
    GeoHoehe1 = GeoHoehe2 = -99.0;
  }
  if (v > 20)
    for (CWString* w : {&ERabattgruppe, &EEmail, &EUrl}) w->Serialize(ar);
  if (v > 27)
    for (CWString* w : {&EHandy, &STel, &SFax, &SHandy}) w->Serialize(ar);
  if (v > 33) SRabattgruppe.Serialize(ar);
  if (v > 50) EAnsprech.Serialize(ar);
  if (v > 62)
    for (CWString* w : {&Datum2, &TextB, &TextC, &TextD}) w->Serialize(ar);
  if (v > 79) {
    SAnrede.Serialize(ar);
    EAnrede.Serialize(ar);
  }
}

}  // namespace velk
