/*
 * Keeps the rooms of a building as a tree and balances the combustion air that fireplaces and
 * exhaust fans need against the air that rooms and ducts supply. In each node m_pKind leads to the
 * first child and m_pNaechster to the next room of the same row; in the constructed tree the
 * project is the root, an occupancy lies below it and its installation room is the occupancy's
 * first child. CLuftVerbund owns the root and one CLVBelegung record per occupancy. BerechneBilanz
 * looks up both for the current occupancy, lets SummiereLuft gather demand and supply through the
 * rooms, and writes the totals back into the record. The archive holds the tree as a flat list in
 * which each room carries its position, so parents have to be stored and read before their
 * children.
 */
#include "calc/room_air_network.h"

#include <cmath>
#include <memory>
#include <utility>

#include "calc/document_query.h"
#include "calc/room_network_duct.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Smallest stored size of a room: thirteen typed values, two empty texts, four integers.
constexpr std::uint64_t kMinRaumBytes = 4 * 12 + 9 * 16 + 2 + 8;
// More rooms than any building holds means a damaged file.
constexpr std::int32_t kMaxRaeume = 10000;

double Runde(double x) { return RoundTo(x, 10); }

// The door curves: air [m³/h] that a connected room of V [m³] delivers through its door.
double KurveA(double v) {
  // Worked example before rounding: V = 20 m³ gives about 4.617 in the bracket and, times 1.6,
  // about 7.39 m³/h.
  return Runde(1.6 *
               (1.2276e-9 * std::pow(v, 4) + 1.638e-6 * std::pow(v, 3) - 0.0010927 * v * v + 0.25262 * v - 0.011904));
}
double KurveB(double v) {
  return Runde(1.6 *
               (1.1631e-8 * std::pow(v, 4) - 3.8891e-6 * std::pow(v, 3) - 0.00012541 * v * v + 0.2427 * v - 0.012207));
}
// Three ranges: a polynomial below 60 m³, straight lines between the table points up to 120 m³,
// and a constant above. The polynomial reaches about 5.1 at 60 m³, so it meets the first table
// point almost without a step. V = 90 lies between 80 and 100: 5.3 + 0.2 / 20 · 10 = 5.4, which
// gives 8.64 m³/h.
double KurveC(double v) {
  double f;
  if (v < 60) {
    f = 9.6232e-9 * std::pow(v, 5) - 1.668e-6 * std::pow(v, 4) + 0.00013179 * std::pow(v, 3) - 0.0069315 * v * v +
        0.26193 * v - 0.00075162;
  } else if (v <= 120) {
    static const double xs[] = {60, 80, 100, 120};
    static const double ys[] = {5.1, 5.3, 5.5, 5.6};
    // Stopping at 2 keeps i + 1 inside the four table points; V = 120 is therefore still computed
    // on the last segment.
    int i = 0;
    while (i < 2 && v > xs[i + 1]) ++i;
    f = ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (v - xs[i]);
  } else {
    f = 5.6;
  }
  return Runde(1.6 * f);
}

// The text of a kind table entry up to its ";".
std::string BisSemikolon(const std::string& text) { return text.substr(0, text.find(';')); }

void InitWert(CWerte& w, std::uint16_t id, std::uint16_t hilfe, std::uint16_t prompt, std::uint16_t flags,
              std::uint16_t art, std::uint16_t einheit, std::uint16_t label, std::uint16_t meldung, double min,
              double max) {
  w.Init(id, hilfe, prompt, flags, art, einheit, einheit, label, CWerte::STATUS_BENUTZER, meldung, min, max);
}

}  // namespace

// --- CRaum ----------------------------------------------------------------------------------------

CRaum::CRaum() {
  // The limits of area and volume are the products of the side limits: 50 · 50 = 2500 m² and 2500
  // · 10 = 25000 m³ at the top, 0.1 · 0.1 = 0.01 m² and 0.01 · 0.1 = 0.001 m³ at the bottom. A
  // changed side limit has to be carried through to both.
  const std::uint16_t f = CWerte::CMD_HILFE;
  InitWert(m_Laenge, 1218, 0, 40, f, CWerte::EING_UDOUBLE, EH_M, 0, 10559, 0.1, 50);
  InitWert(m_Breite, 1219, 0, 40, f, CWerte::EING_UDOUBLE, EH_M, 0, 10560, 0.1, 50);
  InitWert(m_Flaeche, 1220, 0, 40, f, CWerte::EING_UDOUBLE, EH_M2, 0, 10562, 0.01, 2500);
  InitWert(m_Hoehe, 1222, 0, 40, f, CWerte::EING_UDOUBLE, EH_M, 0, 10561, 0.1, 10);
  InitWert(m_Volumen, 1221, 0, 40, f, CWerte::EING_UDOUBLE, 0xD000, 0, 10561, 0.001, 25000);
}

// m_nEingabeStatus is not copied, so the target keeps its own check result until fnPlausi runs
// again.
CRaum& CRaum::operator=(const CRaum& o) {
  if (this == &o) return *this;
  m_Laenge = o.m_Laenge;
  m_Breite = o.m_Breite;
  m_Flaeche = o.m_Flaeche;
  m_Hoehe = o.m_Hoehe;
  m_Volumen = o.m_Volumen;
  m_bFlaeche = o.m_bFlaeche;
  return *this;
}

// With m_bFlaeche set the area is the input and the sides are zeroed; otherwise the area follows
// from the sides. The volume comes last because it uses the area just found: 5 m · 4 m = 20 m²,
// and with a height of 2.5 m the volume is 50 m³.
void CRaum::Berechne() {
  if (m_bFlaeche) {
    m_Laenge.m_dWert = 0.0;
    m_Breite.m_dWert = 0.0;
  } else {
    m_Flaeche.m_dWert = m_Laenge.m_dWert * m_Breite.m_dWert;
  }
  m_Volumen.m_dWert = m_Hoehe.m_dWert * m_Flaeche.m_dWert;
}

const std::string& CRaum::fnGetTopic() const {
  static const std::string topic = "RAUMVERBUND";
  return topic;
}

int CRaum::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int flag = 0;
  std::string text;
  for (CWDouble* w : {&m_Laenge, &m_Breite, &m_Flaeche, &m_Hoehe, &m_Volumen}) {
    // Berechne sets both sides to 0 when the area is entered directly, which is below their lower
    // limit of 0.1, so checking them would reject a valid room.
    if (m_bFlaeche && (w == &m_Laenge || w == &m_Breite)) continue;
    std::string m;
    w->CheckLimits(m, fehler, &flag);
    text += m;
  }
  if (meldung) *meldung = text;
  m_nEingabeStatus = flag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return flag;
}

void CRaum::Serialize(plat::Archive& ar) {
  for (CWDouble* w : {&m_Laenge, &m_Breite, &m_Flaeche, &m_Hoehe, &m_Volumen}) w->Serialize(ar);
  if (ar.IsStoring())
    ar << m_bFlaeche;
  else
    ar >> m_bFlaeche;
}

// --- CLVBelegung ------------------------------------------------------------------------------------

CLVBelegung::CLVBelegung() {
  m_Q.Init(0, 0, 0, 0, 0, EH_KW, EH_KW, 0, 0, 0, 0, 0);
  m_AF.Init(0, 0, 0, 0, 0, EH_M2, EH_M2, 0, 0, 0, 0, 0);
  m_Foerderdruck.Init(0, 0, 0, 0, 0, EH_PA, EH_PA, 0, 0, 0, 0, 0);
}

void CLVBelegung::Serialize(plat::Archive& ar) {
  m_Q.Serialize(ar);
  m_AF.Serialize(ar);
  m_Foerderdruck.Serialize(ar);
  if (ar.IsStoring()) {
    // This order is the current archive layout. The fuel text and the available air stand last
    // because files before version 26 end ahead of them.
    ar << m_nReserve1 << m_nBewertung << m_nReserve2 << m_dQGesamt << m_dVErf << m_strBrennstoff << m_dVVorh;
    return;
  }
  ar >> m_nReserve1 >> m_nBewertung >> m_nReserve2 >> m_dQGesamt >> m_dVErf;
  // For older files both members keep the values they had before reading.
  if (DokumentVersionAb(ar, 26)) ar >> m_strBrennstoff >> m_dVVorh;
}

// --- CLVRaum ------------------------------------------------------------------------------------------

CLVRaum::CLVRaum() {
  const std::uint16_t hs = CWerte::CMD_HILFE | CWerte::CMD_AUSWAHL;
  InitWert(m_Feuerstaette, 1215, 0, 266, hs, CWerte::EING_TEXT, 0, 0, 0, 0, 0);
  InitWert(m_P, 1218, 0, 47, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, EH_KW, 1531, 23, 0.1, 100);
  InitWert(m_Feuerraum, 1218, 0, 10578, CWerte::CMD_HILFE | CWerte::CMD_VOREINSTELLUNG | CWerte::CMD_EINHEIT,
           CWerte::EING_UDOUBLE, EH_M2, 1531, 10577, 0.001, 100);
  InitWert(m_Oberflaeche, 1218, 0, 47, CWerte::CMD_HILFE | CWerte::CMD_EINHEIT, CWerte::EING_UDOUBLE, EH_M2, 1531,
           10576, 0.001, 100);
  InitWert(m_ZuluftArt, 1220, 211, 266, hs, CWerte::EING_TEXT, 0, 0, 0, 0, 0);
  InitWert(m_Zuluft, 1223, 211, 10558, CWerte::CMD_HILFE | CWerte::CMD_VOREINSTELLUNG, CWerte::EING_UDOUBLE, EH_M3_H, 0,
           10501, 1, 2000);
  InitWert(m_AbluftArt, 1221, 212, 266, hs, CWerte::EING_TEXT, 0, 0, 0, 0, 0);
  InitWert(m_Abluft, 1222, 212, 40, CWerte::CMD_HILFE, CWerte::EING_UDOUBLE, EH_M3_H, 0, 10501, 1, 2000);
  InitWert(m_V, 1219, 207, 10558, CWerte::CMD_HILFE | CWerte::CMD_VOREINSTELLUNG, CWerte::EING_UDOUBLE, 0xD000, 0,
           10500, 0.001, 25000);
  InitWert(m_Tuer, 1217, 210, 266, hs, CWerte::EING_TEXT, 0, 0, 0, 0, 0);
  InitWert(m_Fenster, 1216, 209, 266, hs, CWerte::EING_TEXT, 0, 0, 0, 0, 0);
  InitWert(m_FensterWert, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  InitWert(m_Angerechnet, 0, 0, 0, 0, 0, EH_M3_H, 0, 0, 0, 0);
}

CLVRaum::~CLVRaum() {
  // The row of next rooms is taken apart here, one room after the other, not by recursion through
  // each destructor: each room goes once its successor has been taken from it.
  std::unique_ptr<CLVRaum> n = std::move(m_pNaechster);
  while (n != nullptr) n = std::move(n->m_pNaechster);
}

// Copies the room's own data and makes separate copies of its dimensions and duct. The links
// m_pKind and m_pNaechster and the m_pDokument pointer stay as they are; KopiereBaum relies on
// this and rebuilds the links itself.
CLVRaum& CLVRaum::operator=(const CLVRaum& q) {
  if (this == &q) return *this;
  m_Feuerstaette = q.m_Feuerstaette;
  m_P = q.m_P;
  m_Feuerraum = q.m_Feuerraum;
  m_Oberflaeche = q.m_Oberflaeche;
  m_ZuluftArt = q.m_ZuluftArt;
  m_Zuluft = q.m_Zuluft;
  m_AbluftArt = q.m_AbluftArt;
  m_Abluft = q.m_Abluft;
  m_V = q.m_V;
  m_Tuer = q.m_Tuer;
  m_Fenster = q.m_Fenster;
  m_FensterWert = q.m_FensterWert;
  m_Angerechnet = q.m_Angerechnet;
  m_strName = q.m_strName;
  m_strPfad = q.m_strPfad;
  m_nArt = q.m_nArt;
  m_nBelegung = q.m_nBelegung;
  m_pRaum = q.m_pRaum != nullptr ? std::make_unique<CRaum>(*q.m_pRaum) : nullptr;
  m_pLeitung.reset();
  if (q.m_pLeitung != nullptr) {
    m_pLeitung = std::make_unique<CVerbLuftTRGI>(q.m_pLeitung->m_pAufBau);
    m_pLeitung->KopiereVonTRGI(*q.m_pLeitung);
  }
  return *this;
}

void CLVRaum::KopiereBaum(const CLVRaum& quelle) {
  // Along the next-room row iteratively, down the children recursively (the depth of a building).
  const CLVRaum* q = &quelle;
  // Nodes of an existing target row are reused, while children are always built anew. The source
  // must not be this tree or a part of it, because old children are freed before the source has
  // been read to its end.
  CLVRaum* z = this;
  while (true) {
    *z = *q;
    z->m_pKind.reset();
    if (q->m_pKind != nullptr) {
      z->m_pKind = std::make_unique<CLVRaum>();
      z->m_pKind->KopiereBaum(*q->m_pKind);
    }
    if (q->m_pNaechster == nullptr) break;
    if (z->m_pNaechster == nullptr) z->m_pNaechster = std::make_unique<CLVRaum>();
    z = z->m_pNaechster.get();
    q = q->m_pNaechster.get();
  }
  // A longer old row than the source's is dropped.
  z->m_pNaechster.reset();
}

// --- tree positions -------------------------------------------------------------------------------------

void CLVRaum::SetzePfade(const std::string& pfad) {
  // A path describes the way from the root: "R" goes to the first child, "L" to the next room in
  // the row. With an empty start path the root gets "", its first child "R", that node's child
  // "RR" and its right-hand neighbour "RL".
  std::string p = pfad;
  for (CLVRaum* r = this; r != nullptr; r = r->m_pNaechster.get()) {
    r->m_strPfad = p;
    if (r->m_pKind != nullptr) r->m_pKind->SetzePfade(p + "R");
    p += "L";
  }
}

// Follows all letters but the last to an existing node; the last letter names the link that takes
// the new room. For "RL" it goes to the root's child and fills that child's m_pNaechster.
// Ownership leaves `neu` only when true is returned. An empty path, a foreign letter, a missing
// node on the way or a place already taken returns false and leaves the tree unchanged.
bool CLVRaum::FuegeEinNachPfad(std::unique_ptr<CLVRaum>& neu, const std::string& pfad) {
  CLVRaum* r = this;
  std::size_t i = 0;
  while (r != nullptr && i < pfad.size()) {
    const char c = pfad[i];
    std::unique_ptr<CLVRaum>& slot = c == 'R' ? r->m_pKind : r->m_pNaechster;
    if (c != 'R' && c != 'L') return false;
    if (i + 1 == pfad.size()) {
      if (slot != nullptr) return false;
      slot = std::move(neu);
      return true;
    }
    r = slot.get();
    ++i;
  }
  return false;
}

// Finds a place from the first and last character of the number and from the occupancy, for rooms
// that carry no letter path. A greater last character with an equal first one makes the room a
// child, the reverse makes it a next room, and in both cases only where that link is still free.
// `neu` must not be null and keeps its room when false is returned.
bool CLVRaum::FuegeEinNachNummer(std::unique_ptr<CLVRaum>& neu) {
  const std::string& nr = neu->m_strPfad;
  CLVRaum* r = this;
  while (r != nullptr) {
    const std::string& eigen = r->m_strPfad;
    if (r->m_nArt == ART_PROJEKT && r->m_pKind != nullptr) {
      r = r->m_pKind.get();
      continue;
    }
    // Occupancies form one row in the order they arrive: a room of occupancy 2 passes the node of
    // occupancy 1 and is appended there if no further node follows.
    if (r->m_nArt == ART_BELEGUNG && r->m_nBelegung < neu->m_nBelegung) {
      if (r->m_pNaechster == nullptr) {
        r->m_pNaechster = std::move(neu);
        return true;
      }
      r = r->m_pNaechster.get();
      continue;
    }
    if (!nr.empty() && !eigen.empty()) {
      if (nr.back() > eigen.back() && nr.front() == eigen.front() && r->m_pKind == nullptr) {
        r->m_pKind = std::move(neu);
        return true;
      }
      if (nr.front() > eigen.front() && nr.back() == eigen.back() && r->m_pNaechster == nullptr) {
        r->m_pNaechster = std::move(neu);
        return true;
      }
    }
    // The walk prefers the child and does not return to the next room it passed over, so the
    // result depends on the order in which rooms are inserted.
    r = r->m_pKind != nullptr ? r->m_pKind.get() : r->m_pNaechster.get();
  }
  return false;
}

// Lists a room first, then everything below it, then the next in its row. Parents and predecessors
// thus come before the rooms that hang on them, which FuegeEinNachPfad needs when the stored list
// is read back. The pointers do not own the rooms and become invalid when the tree changes.
void CLVRaum::SammleRaeume(std::vector<CLVRaum*>& liste) {
  for (CLVRaum* r = this; r != nullptr; r = r->m_pNaechster.get()) {
    liste.push_back(r);
    if (r->m_pKind != nullptr) r->m_pKind->SammleRaeume(liste);
  }
}

// Overwrites the letter paths with running numbers from 1 in the order of SammleRaeume. The
// letters are gone until SetzePfade runs again, as it does before storing.
void CLVRaum::Nummeriere() {
  std::vector<CLVRaum*> alle;
  SammleRaeume(alle);
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i]->m_strPfad = plat::Format("%d", static_cast<int>(i + 1));
}

int CLVRaum::ZaehleRaeume() const {
  int n = 0;
  for (const CLVRaum* r = this; r != nullptr; r = r->m_pNaechster.get()) {
    ++n;
    if (r->m_pKind != nullptr) n += r->m_pKind->ZaehleRaeume();
  }
  return n;
}

// Returns the first matching occupancy node in the order of SammleRaeume, or null when the tree
// has none.
CLVRaum* CLVRaum::SucheBelegung(int belegung) {
  std::vector<CLVRaum*> alle;
  SammleRaeume(alle);
  for (CLVRaum* r : alle)
    if (r->m_nArt == ART_BELEGUNG && r->m_nBelegung == belegung) return r;
  return nullptr;
}

int CLVRaum::ZaehleFeuerstaetten(int belegung) const {
  int n = 0;
  for (const CLVRaum* r = this; r != nullptr; r = r->m_pNaechster.get()) {
    if (r->m_nBelegung == belegung && r->m_Feuerstaette.m_nWert != 0) ++n;
    if (r->m_pKind != nullptr) n += r->m_pKind->ZaehleFeuerstaetten(belegung);
  }
  return n;
}

// --- air balance -------------------------------------------------------------------------------------------

double CLVRaum::GetLuftbedarf() const {
  // Adds the exhaust air, if an exhaust kind is chosen, to the demand of the fireplace. Kinds 1 to
  // 8 count by output, kind 9 by surface and kinds from 10 by the area of the opening; kind 0 adds
  // nothing. A fireplace of kind 3 with 20 kW needs 32 m³/h, and 82 m³/h together with 50 m³/h of
  // exhaust air; an opening of 0.25 m² needs 135 m³/h.
  double bedarf = m_AbluftArt.m_nWert != 0 ? m_Abluft.m_dWert : 0.0;
  const int art = m_Feuerstaette.m_nWert;
  if (art >= 1 && art <= 8)
    bedarf += Runde(1.6 * m_P.m_dWert);
  else if (art == 9)
    bedarf += Runde(1.6 * m_Oberflaeche.m_dWert);
  else if (art >= 10)
    bedarf += Runde(540 * m_Feuerraum.m_dWert);
  return bedarf;
}

double CLVRaum::GetVerfuegbareLuft(bool ohneZuluft) {
  double s = 0.0;
  if (m_ZuluftArt.m_nWert != 0 && !ohneZuluft) {
    // A duct replaces the stored supply flow only if the user did not enter that flow and the duct
    // calculation succeeds; otherwise the stored value counts. The query therefore changes
    // m_Zuluft and is not const.
    if (m_pLeitung != nullptr && m_Zuluft.m_nStatus != CWerte::STATUS_BENUTZER && m_pLeitung->BerechneDruck())
      m_Zuluft.m_dWert = m_pLeitung->m_V.m_dWert;
    s = m_Zuluft.m_dWert;
  }
  const double v = m_V.m_dWert;
  // Without a window kind the room contributes only its supply air, whatever its door or volume.
  if (m_Fenster.m_nWert == 0) return s;
  // The installation room needs no door to reach itself, so its volume counts directly with 0.4
  // m³/h per m³: 20 m³ give 8 m³/h. Other rooms are rated by their door, and door kinds 6 to 9
  // lead to the same factor.
  if (m_nArt == ART_AUFSTELLRAUM) return s + Runde(v * 0.25 * 1.6);
  switch (m_Tuer.m_nWert) {
    case 1:
    case 4: return s + KurveA(v);
    case 2:
    case 5: return s + KurveB(v);
    case 3: return s + KurveC(v);
    case 6:
    case 7:
    case 8:
    case 9: return s + Runde(v * 0.25 * 1.6);
    default: return s;
  }
}

// Adds to the totals passed in and does not clear them, so the caller may start with a demand of
// its own. It covers `raum`, the rooms after it in the row and the connected rooms below.
void CLVRaum::SummiereLuft(CLVRaum* raum, double& bedarf, double& verfuegbar) {
  for (CLVRaum* r = raum; r != nullptr; r = r->m_pNaechster.get()) {
    bedarf += r->GetLuftbedarf();
    verfuegbar += r->GetVerfuegbareLuft(false);
    CLVRaum* k = r->m_pKind.get();
    // Only the first child is tested, but the call then covers its whole row. A single child
    // without a window and with a door kind below 6 is left out entirely, including its own demand
    // and everything below it.
    if (k != nullptr && (k->m_Fenster.m_nWert != 0 || k->m_Tuer.m_nWert >= 6 || k->m_pNaechster != nullptr))
      SummiereLuft(k, bedarf, verfuegbar);
  }
}

void CLVRaum::BerechneLeitungen() {
  std::vector<CLVRaum*> alle;
  SammleRaeume(alle);
  for (CLVRaum* r : alle) {
    // A duct whose calculation fails leaves the stored flow as it was. The value status is not
    // looked at here; fnWechselEingabe removes the duct once the user types a flow.
    if (r->m_pLeitung != nullptr && r->m_pLeitung->BerechneDruck()) r->m_Zuluft.m_dWert = r->m_pLeitung->m_V.m_dWert;
  }
}

// --- kind tables ------------------------------------------------------------------------------------------

std::string CLVRaum::FensterText(int art) {
  // The texts of the kinds have consecutive string numbers, so the range check has to match the
  // length of the table. An entry without ";" is returned whole.
  if (art < 0 || art > 2) return {};
  return BisSemikolon(LoadString(10482 + static_cast<unsigned>(art)));
}

std::string CLVRaum::TuerText(int art) {
  if (art < 0 || art > 9) return {};
  return BisSemikolon(LoadString(10471 + static_cast<unsigned>(art)));
}

std::string CLVRaum::OeffnungText(int art) {
  if (art < 0) return {};
  static const unsigned texte[] = {10488, 10485, 10486, 10487};
  // Kinds above 3 share the last text instead of returning an empty one.
  return BisSemikolon(LoadString(texte[art > 3 ? 3 : art]));
}

std::string CLVRaum::FeuerstaetteText(int art) {
  // One text per kind; kind 1 has no name of its own in the kind list and is shown as a heat
  // generator, kind 11 is the fan-assisted burner.
  static const unsigned texte[] = {10499, 10216, 10489, 10490, 10491, 10492, 10493, 10494, 10495, 10496, 10497, 10498};
  if (art < 0 || art >= static_cast<int>(sizeof(texte) / sizeof(texte[0]))) return {};
  return BisSemikolon(LoadString(texte[art]));
}

// --- archive ----------------------------------------------------------------------------------------------

void CLVRaum::Serialize(plat::Archive& ar) {
  for (CWerte* w : std::initializer_list<CWerte*>{&m_Feuerstaette, &m_P, &m_Feuerraum, &m_Oberflaeche, &m_ZuluftArt,
                                                  &m_Zuluft, &m_AbluftArt, &m_Abluft, &m_V, &m_Tuer, &m_Fenster,
                                                  &m_FensterWert, &m_Angerechnet})
    w->Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strName << m_strPfad << m_nArt << m_nBelegung;
    // Each optional part is preceded by a flag of 1 or 0. Reading rejects other values, since they
    // mean the position in the archive is no longer right.
    ar << static_cast<std::int32_t>(m_pRaum != nullptr ? 1 : 0);
    if (m_pRaum != nullptr) m_pRaum->Serialize(ar);
    ar << static_cast<std::int32_t>(m_pLeitung != nullptr ? 1 : 0);
    if (m_pLeitung != nullptr) m_pLeitung->Serialize(ar);
    return;
  }
  ar >> m_strName >> m_strPfad >> m_nArt >> m_nBelegung;
  // Files before version 26 end a room here, without dimensions or duct.
  if (!DokumentVersionAb(ar, 26)) return;
  std::int32_t mitRaum = 0, mitLeitung = 0;
  ar >> mitRaum;
  if (mitRaum == 1) {
    m_pRaum = std::make_unique<CRaum>();
    m_pRaum->Serialize(ar);
  } else if (mitRaum != 0) {
    ar.Fail(plat::ArchiveError::Kind::BadData, "room-air network: bad room-dimension flag");
  }
  ar >> mitLeitung;
  if (mitLeitung == 1) {
    // The duct is built on the structure of the document, so m_pDokument has to be set before the
    // room is read; CLuftVerbund::Serialize does that.
    m_pLeitung = std::make_unique<CVerbLuftTRGI>(m_pDokument != nullptr ? m_pDokument->Aufbau() : nullptr);
    m_pLeitung->Serialize(ar);
  } else if (mitLeitung != 0) {
    ar.Fail(plat::ArchiveError::Kind::BadData, "room-air network: bad duct flag");
  }
}

// --- CLuftVerbund ---------------------------------------------------------------------------------------------

CLuftVerbund::CLuftVerbund(int belegungen) {
  // A count outside 1 to 1000 falls back to five occupancies.
  m_Belegungen.resize(static_cast<std::size_t>(belegungen >= 1 && belegungen <= 1000 ? belegungen : 5));
  m_nTrgiZvshk = plat::GetProfileInt("Luftverbund", "TrgiZvshk", 0);
  m_nCalcWithVll = plat::GetProfileInt("Luftverbund", "CalcWithVll", 0);
  ErzeugeStandardBaum();
}

CLuftVerbund::~CLuftVerbund() { LoescheBaum(); }

// m_pAktRaum points into the tree and has to be cleared with it, or fnWechselEingabe would use a
// freed room.
void CLuftVerbund::LoescheBaum() {
  m_pWurzel.reset();
  m_pAktRaum = nullptr;
}

void CLuftVerbund::ErzeugeStandardBaum() {
  LoescheBaum();
  m_pWurzel = std::make_unique<CLVRaum>();
  m_pWurzel->m_nArt = CLVRaum::ART_PROJEKT;
  m_pWurzel->m_strName = LoadString(10504);
  m_pWurzel->m_strPfad = "1.1";
  auto belegung = std::make_unique<CLVRaum>();
  belegung->m_nArt = CLVRaum::ART_BELEGUNG;
  belegung->m_strName = FormatString(10503, {1});
  belegung->m_strPfad = "1.2";
  belegung->m_nBelegung = 1;
  auto raum = std::make_unique<CLVRaum>();
  raum->m_nArt = CLVRaum::ART_AUFSTELLRAUM;
  raum->m_strName = LoadString(10505);
  raum->m_strPfad = "1.3";
  raum->m_nBelegung = 1;
  // The order matters. "1.2" becomes the child of "1.1" because only the last character is
  // greater; "1.3" then passes the project node, which already has a child, and lands below the
  // occupancy in the same way.
  m_pWurzel->FuegeEinNachNummer(belegung);
  m_pWurzel->FuegeEinNachNummer(raum);
}

const std::string& CLuftVerbund::fnGetTopic() const {
  static const std::string topic = "RAUMVERBUND";
  return topic;
}

// The current occupancy and the document link are not taken over, and no room is selected
// afterwards because LoescheBaum clears the selection.
CLuftVerbund& CLuftVerbund::operator=(const CLuftVerbund& q) {
  if (this == &q) return *this;
  LoescheBaum();
  if (q.m_pWurzel != nullptr) {
    m_pWurzel = std::make_unique<CLVRaum>();
    m_pWurzel->KopiereBaum(*q.m_pWurzel);
  }
  m_Belegungen = q.m_Belegungen;
  m_strBeschreibung = q.m_strBeschreibung;
  m_nTrgiZvshk = q.m_nTrgiZvshk;
  m_nCalcWithVll = q.m_nCalcWithVll;
  return *this;
}

// Occupancies are counted from 1; numbers outside the records return null.
CLVBelegung* CLuftVerbund::GetBelegung(int belegung) {
  if (belegung < 1 || belegung > GetBelegungAnzahl()) return nullptr;
  return &m_Belegungen[static_cast<std::size_t>(belegung - 1)];
}

// The installation room is by position the first child of the current occupancy's node. The result
// is null if there is no tree, no such node or no child.
CLVRaum* CLuftVerbund::GetAufstellraum() const {
  if (m_pWurzel == nullptr) return nullptr;
  CLVRaum* knoten = m_pWurzel->SucheBelegung(m_nAktBelegung);
  return knoten != nullptr ? knoten->m_pKind.get() : nullptr;
}

// Returns only a flow that was not typed in by the user; 0 also stands for no supply air and no
// installation room.
double CLuftVerbund::GetZuluftVolumenstrom() const {
  const CLVRaum* r = GetAufstellraum();
  if (r == nullptr || r->m_ZuluftArt.m_nWert == 0 || r->m_Zuluft.m_nStatus == CWerte::STATUS_BENUTZER) return 0.0;
  return r->m_Zuluft.m_dWert;
}

// `leitung` is filled only when true is returned.
bool CLuftVerbund::GetZuluftLeitung(CVerbLuft& leitung) const {
  const CLVRaum* r = GetAufstellraum();
  if (r == nullptr || r->m_ZuluftArt.m_nWert == 0 || r->m_pLeitung == nullptr) return false;
  leitung.KopiereVon(*r->m_pLeitung);
  return true;
}

void CLuftVerbund::BerechneLeitungen() {
  if (m_pWurzel != nullptr) m_pWurzel->BerechneLeitungen();
}

// A value typed by hand takes the place of its calculation: a volume drops the room dimensions, a
// supply flow drops the duct, so that later runs cannot overwrite it. Returns 1 if the value was
// one of these two in the selected room, otherwise 0.
int CLuftVerbund::fnWechselEingabe(CWerte* wert) {
  CLVRaum* r = m_pAktRaum;
  if (r == nullptr) return 0;
  if (wert == &r->m_V) {
    r->m_V.m_nStatus = CWerte::STATUS_BENUTZER;
    r->m_pRaum.reset();
    return 1;
  }
  if (wert == &r->m_Zuluft) {
    r->m_Zuluft.m_nStatus = CWerte::STATUS_BENUTZER;
    r->m_pLeitung.reset();
    return 1;
  }
  return 0;
}

// The places of the result are fixed: 0 volume proof, 1 air proof, 2 needed air, 3 fuel, 4
// draught, 5 and 6 label and value of the rating basis, 7 counted volume, 8 available air. The
// totals are also stored in the occupancy's record.
std::array<std::string, 9> CLuftVerbund::BerechneBilanz() {
  std::array<std::string, 9> t;
  CLVBelegung* b = GetBelegung(m_nAktBelegung);
  CLVRaum* r = GetAufstellraum();
  if (b == nullptr || r == nullptr) {
    // An occupancy without node or record has nothing to prove.
    t[0] = t[1] = LoadString(10301);
    return t;
  }
  const std::string erfuellt = LoadString(10037), nicht = LoadString(10038);
  if (b->m_nBewertung == CLVBelegung::BEWERTUNG_LEISTUNG) {
    // The proof asks for 1 m³ of room per kW. With 24 kW, a further 11 kW in the installation
    // room, 40 m³ there and 10 m³ behind a door of kind 7, the difference is 50 − 35 = 15.0 and
    // the condition is met. Only direct children with door kind 7 or 9 add their volume.
    double q = b->m_Q.m_dWert;
    if (r->m_Feuerstaette.m_nWert >= 1 && r->m_Feuerstaette.m_nWert <= 5) q += r->m_P.m_dWert;
    b->m_dQGesamt = q;
    double vDil = r->m_V.m_dWert;
    for (CLVRaum* k = r->m_pKind.get(); k != nullptr; k = k->m_pNaechster.get())
      if (k->m_Tuer.m_nWert == 7 || k->m_Tuer.m_nWert == 9) vDil += k->m_V.m_dWert;
    t[7] = plat::Format("%.1f", vDil);
    const double diff = vDil - q;
    t[0] = plat::Format("%.1f m³ >> %s", diff, (diff >= 0 ? erfuellt : nicht).c_str());
  } else {
    t[0] = LoadString(10301);
  }
  // The occupancy's own demand comes first. By opening area the factor is 540 if a room of this
  // occupancy holds a fireplace and 360 otherwise, so 0.05 m² need 27 or 18 m³/h; by output it is
  // 1.6 m³/h per kW.
  double vErf;
  if (b->m_nBewertung == CLVBelegung::BEWERTUNG_FEUERRAUM)
    vErf = m_pWurzel->ZaehleFeuerstaetten(m_nAktBelegung) > 0 ? Runde(b->m_AF.m_dWert * 540)
                                                              : Runde(b->m_AF.m_dWert * 360);
  else
    vErf = Runde(1.6 * b->m_Q.m_dWert);
  double vVorh = 0.0;
  // vErf enters with the occupancy's demand and leaves with that of the rooms added: 24 kW give
  // 38.4, and an 11 kW fireplace in the installation room raises it to 56 m³/h.
  CLVRaum::SummiereLuft(r, vErf, vVorh);
  b->m_dVErf = vErf;
  b->m_dVVorh = vVorh;
  const double diff = vVorh - vErf;
  t[1] = plat::Format("%.1f m³/h >> %s", diff, (diff >= 0 ? erfuellt : nicht).c_str());
  t[2] = plat::Format("%.1f", vErf);
  t[8] = plat::Format("%.1f", vVorh);
  t[3] = b->m_strBrennstoff;
  t[4] = plat::Format("%.1f Pa", b->m_Foerderdruck.m_dWert);
  if (b->m_nBewertung == CLVBelegung::BEWERTUNG_FEUERRAUM) {
    t[5] = LoadString(10481) + " :";
    t[6] = plat::Format("%.4f m²", b->m_AF.m_dWert);
  } else {
    t[5] = LoadString(10342) + " :";
    t[6] = plat::Format("%.1f kW", b->m_Q.m_dWert);
  }
  return t;
}

void CLuftVerbund::Serialize(plat::Archive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_nEingabeStatus);
    for (CLVBelegung& b : m_Belegungen) b.Serialize(ar);
    std::vector<CLVRaum*> alle;
    if (m_pWurzel != nullptr) {
      // Reading places rooms by these paths, so they are rebuilt from the links just before
      // storing; Nummeriere may have replaced them, and the tree may have changed.
      m_pWurzel->SetzePfade();
      m_pWurzel->SammleRaeume(alle);
    }
    ar << static_cast<std::int32_t>(alle.size());
    for (CLVRaum* r : alle) r->Serialize(ar);
    ar << m_strBeschreibung << m_nTrgiZvshk << m_nCalcWithVll;
    return;
  }
  std::int32_t status = 0;
  ar >> status;
  m_nEingabeStatus = status;
  // Files before version 97 hold exactly five occupancy records. Later ones are read with the
  // present count, so the network must already have as many records as the one that was stored.
  // The list is only enlarged, never cut.
  const int anzahlBelegungen = DokumentVersionAb(ar, 97) ? GetBelegungAnzahl() : 5;
  if (GetBelegungAnzahl() < anzahlBelegungen) m_Belegungen.resize(static_cast<std::size_t>(anzahlBelegungen));
  for (int i = 0; i < anzahlBelegungen; ++i) m_Belegungen[static_cast<std::size_t>(i)].Serialize(ar);
  std::int32_t n = 0;
  ar >> n;
  // Each room takes at least 202 bytes, so a count the remaining data cannot hold is caught before
  // rooms are built for it. The product is formed in 64 bits and cannot overflow.
  if (n < 0 || n > kMaxRaeume || static_cast<std::uint64_t>(n) * kMinRaumBytes > ar.Remaining())
    ar.Fail(plat::ArchiveError::Kind::BadData, "room-air network: bad number of rooms");
  LoescheBaum();
  const bool nachPfad = DokumentVersionAb(ar, 39);
  for (std::int32_t i = 0; i < n; ++i) {
    auto r = std::make_unique<CLVRaum>();
    r->m_pDokument = m_Dokument.Get();
    r->Serialize(ar);
    // The first stored room becomes the root whatever its path says, because storing begins with
    // the root.
    if (m_pWurzel == nullptr) {
      m_pWurzel = std::move(r);
      continue;
    }
    // A room whose place does not exist in the tree cannot be reached; it stays in `r` and goes.
    const std::string pfad = r->m_strPfad;
    if (nachPfad)
      m_pWurzel->FuegeEinNachPfad(r, pfad);
    else
      m_pWurzel->FuegeEinNachNummer(r);
  }
  // A network stored without rooms is repaired to the constructed one: every query and the report
  // rely on the project node, the first occupancy and its installation room.
  if (m_pWurzel == nullptr) ErzeugeStandardBaum();
  // Older files lack these fields; clearing them first keeps the previous network's text and the
  // profile settings from surviving into the loaded one.
  m_strBeschreibung.clear();
  m_nTrgiZvshk = m_nCalcWithVll = 0;
  if (DokumentVersionAb(ar, 46)) ar >> m_strBeschreibung;
  if (DokumentVersionAb(ar, 91)) ar >> m_nTrgiZvshk >> m_nCalcWithVll;
}
