/*
 * Turns letter keys, clicks on schematic elements and page close codes into posted commands, and
 * works out enable states and result labels from the document. A click first stores the chosen
 * index in the document and then posts a command; OeffneModul later checks that index before the
 * master dialog opens the module. ErzeugeMaster has to succeed beforehand, since OeffneModul and
 * DialogSchliesst do nothing without a master dialog. The factories for both kinds of dialog sit
 * in one set shared by all instances, while each instance owns the dialogs made for it.
 */
#include "shell/core/main_view_control.h"

#include <utility>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "document/calc_document.h"
#include "platform/profile/profile.h"

namespace hauptansicht {

namespace {

// Built on first use, so a caller may register services during static initialisation.
CAnsichtsDienste& Dienste() {
  static CAnsichtsDienste dienste;
  return dienste;
}

// A module dialog's command works when the program's maker makes that dialog.
bool ModulDialogDa(int befehl) {
  const CAnsichtsDienste& d = Dienste();
  return d.erzeugeModulDialog && (!d.bietetModulDialog || d.bietetModulDialog(befehl));
}

// Arrangement patterns of the concentric shaft and the concentric connecting piece: the room key
// is refused for both, because their combustion air has no room of its own.
constexpr std::uint32_t kKonzentrischerSchacht = 0x30;
constexpr std::uint32_t kKonzentrischesVerbindungsstueck = 0x10000;

// Index of the module of `arr` at occupancy `belegung` and position `position`; 0 when none.
int IndexNachPosition(const CObjektArray& arr, int belegung, int position) {
  // Entries that are not a CModul are skipped. A result of 0 can mean the first entry or no match,
  // so callers cannot tell the two apart.
  for (int i = 0; i < arr.GetSize(); ++i) {
    const auto* m = dynamic_cast<const CModul*>(arr.GetAt(i));
    if (m != nullptr && m->m_nBelegung == belegung && m->m_nPosition == position) return i;
  }
  return 0;
}

// Ignores the position and takes the first module of the occupancy; as above, 0 also stands for no
// match.
int IndexNachBelegung(const CObjektArray& arr, int belegung) {
  for (int i = 0; i < arr.GetSize(); ++i) {
    const auto* m = dynamic_cast<const CModul*>(arr.GetAt(i));
    if (m != nullptr && m->m_nBelegung == belegung) return i;
  }
  return 0;
}

bool HatNebenluftvorrichtung(const CZenthorDoc& doc) { return doc.m_AufBau.m_Nebenluft.m_nWert != 0; }

}  // namespace

bool IstModulBefehl(int befehl) {
  switch (befehl) {
    case ID_WAERMEERZEUGER:
    case ID_AUFBAU:
    case ID_VERBINDUNGSSTUECK:
    case ID_SCHORNSTEIN:
    case ID_GRUNDDATEN:
    case ID_SCHORNSTEINKOPF:
    case ID_NEBENLUFT:
    case ID_AUFSTELLRAUM:
    case ID_WAERMETAUSCHER:
    case ID_PROJEKT: return true;
    default: return false;
  }
}

// The whole set is replaced, so a factory left empty in the new set is gone afterwards. References
// from GetAnsichtsDienste stay valid and see the new contents.
CAnsichtsDienste SetAnsichtsDienste(CAnsichtsDienste dienste) { return std::exchange(Dienste(), std::move(dienste)); }
const CAnsichtsDienste& GetAnsichtsDienste() { return Dienste(); }

CAnsichtsSteuerung::CAnsichtsSteuerung(CZenthorDoc& doc, Poster poster)
    : m_doc(doc), m_poster(std::move(poster)), m_bInfoAutomatik(plat::GetProfileInt("Global", "Info", 1) != 0) {}

CAnsichtsSteuerung::~CAnsichtsSteuerung() = default;

// A dialog that already exists is kept even if the services change later. When the factory is
// unset or yields null, nothing is stored and the next call tries again.
bool CAnsichtsSteuerung::ErzeugeMaster() {
  if (m_pMaster) return true;
  if (const auto& erzeuge = GetAnsichtsDienste().erzeugeMaster) m_pMaster = erzeuge(m_doc);
  // The new dialog starts hidden; showing it is left to the caller.
  if (m_pMaster) m_pMaster->Zeige(false);
  return m_pMaster != nullptr;
}

bool CAnsichtsSteuerung::Taste(int taste) {
  // Lower case is folded onto upper case: 'a' is 97, minus 32 gives 65, 'A'.
  if (taste >= 'a' && taste <= 'z') taste -= 'a' - 'A';
  switch (taste) {
    case 'A': Poste(ID_AUFBAU); return true;
    case 'B': Poste(ID_BEARBEITEN); return true;
    case 'E':
    // The same key calculates first and, once results exist, optimises.
    case 'Q': Poste(m_doc.GetBerechnet() != 0 ? ID_OPTIMIEREN : ID_BERECHNEN); return true;
    case 'G': Poste(ID_GRUNDDATEN); return true;
    case 'I': Poste(ID_VERBINDUNGSSTUECK); return true;
    case 'K': Poste(ID_SCHORNSTEINKOPF); return true;
    case 'L':
      // The same condition as ID_NEBENLUFT in IstAktiv; change both together, or the key and the
      // command's enable state disagree.
      if (m_doc.IsMehrfach() || !HatNebenluftvorrichtung(m_doc)) return false;
      Poste(ID_NEBENLUFT);
      return true;
    case 'M':
      // The key tests the arrangement, whereas IstAktiv decides ID_AUFSTELLRAUM through QueryFact,
      // so a change to one does not reach the other.
      if (m_doc.m_AufBau.IstAnordnung(kKonzentrischerSchacht) ||
          m_doc.m_AufBau.IstAnordnung(kKonzentrischesVerbindungsstueck))
        return false;
      Poste(ID_AUFSTELLRAUM);
      return true;
    case 'N': Poste(qkid::ID_FILE_NEW, true); return true;
    case 'O': Poste(qkid::ID_FILE_OPEN, true); return true;
    case 'P': Poste(ID_DRUCKEN_EXPORT); return true;
    case 'R': Poste(ID_PROJEKT); return true;
    case 'S': Poste(qkid::ID_FILE_SAVE, true); return true;
    case 'T': Poste(ID_SCHORNSTEIN); return true;
    case 'U': Poste(ID_SEITENANSICHT); return true;
    case 'W': Poste(ID_WAERMEERZEUGER); return true;
    case 'Y': Poste(ID_REDO); return true;
    case 'Z': Poste(ID_UNDO); return true;
    default: return false;
  }
}

void CAnsichtsSteuerung::ElementGeklickt(int art, std::intptr_t parameter) {
  const bool mehrfach = m_doc.IsMehrfach();
  // With multiple occupancy the parameter packs occupancy (low word) and position (high word):
  // 0x00020003 means occupancy 3, position 2. Otherwise the whole parameter is the array index.
  const int unten = static_cast<int>(parameter & 0xFFFF);
  const int oben = static_cast<int>((parameter >> 16) & 0xFFFF);
  switch (art) {
    case 2:
      m_doc.m_nAktWaerme = mehrfach ? IndexNachPosition(m_doc.m_arrWaerme, unten, oben) : static_cast<int>(parameter);
      break;
    case 4:
      m_doc.m_nAktSchorn = mehrfach ? IndexNachBelegung(m_doc.m_arrSchorn, unten) : static_cast<int>(parameter);
      break;
    case 5:
    case 6:
      m_doc.m_nAktVerb = mehrfach ? IndexNachPosition(m_doc.m_arrVerb, unten, oben) : static_cast<int>(parameter);
      break;
    default: break;
  }
  // Posted only after the index is set, because the command's handling reads the current index.
  // Kinds 3, 7 and 8 post without touching an index.
  if (const int befehl = KlickBefehl(art); befehl != 0) Poste(befehl);
}

int CAnsichtsSteuerung::KlickBefehl(int art) {
  switch (art) {
    case 2: return ID_WAERMEERZEUGER;
    case 3: return ID_NEBENLUFT;
    case 4: return ID_SCHORNSTEIN;
    case 5:
    case 6: return ID_VERBINDUNGSSTUECK;
    case 7: return ID_SCHORNSTEINKOPF;
    case 8: return ID_WAERMETAUSCHER;
    default: return 0;
  }
}

bool CAnsichtsSteuerung::KlickWirkt(int art) const {
  const int befehl = KlickBefehl(art);
  // A command that IstAktiv does not know counts as disabled here.
  return befehl != 0 && IstAktiv(befehl).value_or(false);
}

void CAnsichtsSteuerung::VorElementKlick() {
  if (m_pModulDialog) SchliesseModulDialog(1, false, true);
}

// The order matters: Beende and Uebernimm need the living dialog, so it is destroyed last.
void CAnsichtsSteuerung::SchliesseModulDialog(int ergebnis, bool beenden, bool schliessen) {
  if (!m_pModulDialog) return;
  if (beenden) m_pModulDialog->Beende();
  m_pModulDialog->Uebernimm(ergebnis, schliessen);
  if (schliessen) m_pModulDialog.reset();
}

void CAnsichtsSteuerung::DialogSchliesst(int ergebnis, int code) {
  if (!m_pMaster) return;
  switch (code) {
    case -4:
      // Here the module dialog is cancelled with a fixed 2; the caller's result is not used.
      m_pMaster->BitteSchliessen();
      SchliesseModulDialog(2, false, true);
      break;
    case -3: {
      // The page asks to be opened again: the closed module through the command the master
      // dialog answers, a module dialog through its own command.
      const int modul = m_pMaster->SchliesseModul();
      // Read before the dialog is destroyed below. If a module and a module dialog were both open,
      // only the module's command is remembered and posted.
      const int dialog = m_pModulDialog ? m_pModulDialog->Befehl() : 0;
      SchliesseModulDialog(ergebnis, true, true);
      m_nGemerkt = modul != 0 ? modul : dialog;
      if (m_nGemerkt != 0) Poste(m_nGemerkt);
      break;
    }
    // Unlike -1, this keeps the dialog object, so ModulDialog() still returns it.
    case -2:
      m_pMaster->SchliesseModul();
      if (m_pModulDialog) {
        m_pModulDialog->Beende();
        m_pModulDialog->Uebernimm(ergebnis, true);
      }
      break;
    case -1:
      m_pMaster->SchliesseModul();
      SchliesseModulDialog(ergebnis, true, true);
      break;
    default:
      if (m_pModulDialog) {
        m_pModulDialog->Uebernimm(ergebnis, false);
        m_pModulDialog.reset();
      }
      break;
  }
}

void CAnsichtsSteuerung::OeffneModulDialog(int befehl) {
  if (befehl != ID_SAUGER && befehl != ID_OBERFLAECHENTEMPERATUR) return;
  m_nGemerkt = befehl;
  // The old dialog hands its data over before the new one is made from the same document.
  SchliesseModulDialog(1, false, true);
  if (const auto& erzeuge = GetAnsichtsDienste().erzeugeModulDialog) m_pModulDialog = erzeuge(m_doc, befehl);
}

bool CAnsichtsSteuerung::OeffneModul(int befehl) {
  if (!IstModulBefehl(befehl) || !m_pMaster) return false;
  switch (befehl) {
    case ID_WAERMEERZEUGER:
      // An index outside the array falls back to the first entry: 3 with two heat generators
      // becomes 0.
      if (m_doc.m_nAktWaerme < 0 || m_doc.m_nAktWaerme >= m_doc.m_arrWaerme.GetSize()) m_doc.m_nAktWaerme = 0;
      break;
    case ID_VERBINDUNGSSTUECK:
      // An installation can lack a connecting piece, so there may be nothing to open, not even at
      // index 0.
      if (m_doc.m_arrVerb.GetSize() == 0) return false;
      if (m_doc.m_nAktVerb < 0 || m_doc.m_nAktVerb >= m_doc.m_arrVerb.GetSize()) m_doc.m_nAktVerb = 0;
      break;
    case ID_SCHORNSTEIN:
      if (m_doc.m_nAktSchorn < 0 || m_doc.m_nAktSchorn >= m_doc.m_arrSchorn.GetSize()) m_doc.m_nAktSchorn = 0;
      break;
    case ID_AUFSTELLRAUM:
      // Refused only when multiple occupancy, room mode 0 and an empty room list coincide.
      if (m_doc.IsMehrfach() && m_doc.m_nRaumModusMF == 0 && m_doc.m_arrAufRaumMF.GetSize() == 0) return false;
      break;
    default: break;
  }
  return m_pMaster->OeffneModul(befehl);
}

std::optional<bool> CAnsichtsSteuerung::IstAktiv(int befehl) const {
  const bool berechnet = m_doc.GetBerechnet() != 0;
  if (IstModulBefehl(befehl)) {
    // Without a master dialog there is nothing to open the module in.
    if (!GetAnsichtsDienste().erzeugeMaster) return false;
    switch (befehl) {
      case ID_AUFSTELLRAUM: return const_cast<CZenthorDoc&>(m_doc).QueryFact(DQ_RAUMLUFTUNABHAENGIG, 0, 0) == 0;
      case ID_VERBINDUNGSSTUECK: return m_doc.m_arrVerb.GetSize() > 0;
      case ID_NEBENLUFT: return !m_doc.IsMehrfach() && HatNebenluftvorrichtung(m_doc);
      case ID_WAERMETAUSCHER: return m_doc.m_AufBau.m_WTauscher.m_nWert != 0;
      default: return true;
    }
  }
  switch (befehl) {
    case ID_SAUGER: return ModulDialogDa(befehl);
    // The surface temperature needs results as well as its dialog; the fan above can be opened
    // before any calculation.
    case ID_OBERFLAECHENTEMPERATUR: return berechnet && ModulDialogDa(befehl);
    case ID_INFO_AUTOMATIK: return true;
    case ID_DRUCKEN_EXPORT:
    case ID_SEITENANSICHT: return berechnet;
    case ID_DRUCKEN:
    case qkid::ID_FILE_PRINT_DIRECT: return true;
    // The printer commands depend on a printer name being stored in the profile.
    case ID_DRUCKER1: return !plat::GetProfileString("LuL", "Drucker1", "").empty();
    case ID_DRUCKER2: return !plat::GetProfileString("LuL", "Drucker2", "").empty();
    default: return std::nullopt;
  }
}

SkizzenListe CAnsichtsSteuerung::SkizzenEintraege() const {
  SkizzenListe liste;
  if (m_doc.GetBerechnet() == 0) return liste;
  const bool nebenluft = HatNebenluftvorrichtung(m_doc);
  const CSKopf& kopf = m_doc.m_SKopf;
  // Each record adds exactly one entry, so a list position equals the result index. The combined
  // full-load test must come first, or such a record without the part-load flag would be listed as
  // 239. Without the device, the secondary-air flag has no effect.
  for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
    const int flags = kopf.GetErgebnis(i).Modus;
    if ((flags & CSKopf::BZ_VOLLAST) && (flags & CSKopf::BZ_NEBENLUFT) && nebenluft) {
      liste.texte.push_back(242);
      // If several records match, the last one wins.
      liste.gemerkt = static_cast<int>(liste.texte.size()) - 1;
    } else if (!(flags & CSKopf::BZ_TEILLAST)) {
      liste.texte.push_back(239);
    } else if ((flags & CSKopf::BZ_NEBENLUFT) && nebenluft) {
      liste.texte.push_back(241);
    } else {
      liste.texte.push_back(240);
    }
  }
  return liste;
}

int CAnsichtsSteuerung::AnzeigeModus() const {
  const CSKopf& kopf = m_doc.m_SKopf;
  if (kopf.GetErgebnisAnzahl() == 0) return 0;
  int index = m_doc.m_nAuswahlAnsicht;
  if (index < 1) index = 0;
  // Only the record lookup is clamped: selection 5 with three records reads record 2, yet the low
  // word returned still holds 5.
  if (index >= kopf.GetErgebnisAnzahl()) index = kopf.GetErgebnisAnzahl() - 1;
  // The mask keeps the result within a 32-bit int: 0x7FFF × 65536 + 0xFFFF is exactly 2147483647.
  const int flags = kopf.GetErgebnis(index).Modus & 0x7FFF;
  return flags * 65536 + (m_doc.m_nAuswahlAnsicht & 0xFFFF);
}

void CAnsichtsSteuerung::SchalteInfoAutomatik() {
  m_bInfoAutomatik = !m_bInfoAutomatik;
  // Stored at once, so a control constructed later starts with this setting; those already
  // existing keep their own value.
  plat::WriteProfileInt("Global", "Info", m_bInfoAutomatik ? 1 : 0);
}

}  // namespace hauptansicht
