// The program-wide services of the application object: query forwarding over the open documents,
// INI reading, the temporary folder, help topics, and the result summary of headless runs.
#include <array>
#include <cstdio>
#include <utility>

#include "app/application.h"
#include "calc/document_query.h"
#include "calc/results.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/object_array.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// The INI file a caller names: a bare name lies in the program folder.
std::string IniDatei(const std::string& file) {
  // A name with either kind of separator counts as a path, so "daten/plan.ini" is only normalised
  // while "plan.ini" is looked up beside the program. All INI readers below go through here and so
  // resolve names alike.
  if (file.find('/') == std::string::npos && file.find('\\') == std::string::npos)
    return plat::NormalizePath(plat::ProgramFolder() + "/" + file);
  return plat::NormalizePath(file);
}

// Help contexts as the framework numbers them: a command's id, a window's resource id, a message's
// prompt id or a control's id, each moved into its own range.
constexpr unsigned long Befehl(int id) { return 0x10000ul + static_cast<unsigned long>(id); }
// The ranges stay apart only while ids are below 0x10000. Command 40013 becomes 65536 + 40013 =
// 105549, but an id of 65536 or more would run into the window range.
constexpr unsigned long Ressource(int id) { return 0x20000ul + static_cast<unsigned long>(id); }
constexpr unsigned long Prompt(int id) { return 0x30000ul + static_cast<unsigned long>(id); }
constexpr unsigned long Steuerung(int id) { return 0x50000ul + static_cast<unsigned long>(id); }

// One row of the help table: a context already moved into its range, and the topic it opens.
struct HilfeZuordnung {
  unsigned long context;
  long thema;
};

// Command numbers that no menu, bar or key of this program carries any more; callers that still
// ask by them get the topics they always had.
constexpr int kAlteVoreinstellungen = 32778;
// Leads to the same topic, 159, as the current ID_SCHORNSTEIN.
constexpr int kAlterSchornstein = 40013;
constexpr int kAlterBefehl41032 = 41032;
constexpr int kAlterBefehl41035 = 41035;

// HilfeThema searches this from the top and takes the first match, so a repeated context further
// down would have no effect. The array size must follow the number of rows: too small does not
// compile, too large adds silent {0, 0} rows at the end.
constexpr std::array<HilfeZuordnung, 51> kHilfeTabelle{{
    {Befehl(qkcmd::IDC_SKIZZENLISTE), 222},
    {Befehl(qkcmd::ID_WAERMEERZEUGER), 130},
    {Befehl(qkcmd::ID_AUFBAU), 30},
    {Befehl(kAlteVoreinstellungen), 47},
    {Befehl(qkcmd::ID_PROJEKT), 28},
    {Befehl(qkcmd::ID_SCHORNSTEIN), 159},
    {Befehl(qkcmd::ID_GRUNDDATEN), 31},
    {Befehl(qkcmd::ID_SCHORNSTEINKOPF), 33},
    {Befehl(qkcmd::ID_NEBENLUFT), 34},
    {Befehl(qkcmd::ID_BERECHNEN), 42},
    {Befehl(qkcmd::ID_AUFSTELLRAUM), 32},
    {Befehl(qkcmd::ID_BEARBEITEN), 29},
    {Befehl(qkcmd::ID_ANWENDER), 27},
    {Befehl(qkcmd::ID_DRUCKEN_EXPORT), 19},
    {Befehl(qkcmd::ID_SEITENANSICHT), 21},
    {Befehl(qkcmd::ID_FORMULAR), 22},
    {Befehl(kAlterSchornstein), 159},
    {Befehl(qkcmd::ID_OPTIMIEREN), 43},
    {Befehl(qkcmd::ID_VOREINSTELLUNGEN), 47},
    {Befehl(qkcmd::ID_INFO), 44},
    {Befehl(qkcmd::ID_UNDO), 40},
    {Befehl(qkcmd::ID_REDO), 40},
    {Befehl(qkcmd::ID_INFO_AUTOMATIK), 45},
    {Befehl(qkcmd::ID_MASSNAHMEN), 46},
    {Befehl(kAlterBefehl41032), 205},
    {Befehl(qkcmd::ID_SAUGER), 216},
    {Befehl(kAlterBefehl41035), 36},
    {Befehl(qkcmd::ID_DRUCKER_DEFINIEREN), 20},
    {Befehl(qkcmd::ID_DRUCKVERHAELTNISSE), 254},
    {Befehl(qkcmd::ID_ORTE), 37},
    {Befehl(qkcmd::ID_WAERMETAUSCHER), 202},
    {Befehl(qkcmd::ID_LAGE_WAERMETAUSCHER), 35},
    {Befehl(qkid::ID_FILE_NEW), 14},
    {Befehl(qkid::ID_FILE_OPEN), 15},
    {Befehl(qkid::ID_FILE_CLOSE), 16},
    {Befehl(qkid::ID_FILE_SAVE), 17},
    {Befehl(qkid::ID_FILE_SAVE_AS), 18},
    {Befehl(qkid::ID_FILE_SEND_MAIL), 23},
    {Befehl(qkid::ID_FILE_MRU_FILE1), 24},
    {Befehl(qkid::ID_FILE_MRU_FILE1 + 1), 24},
    {Befehl(qkid::ID_FILE_MRU_FILE1 + 2), 24},
    {Befehl(qkid::ID_FILE_MRU_FILE1 + 3), 24},
    {Befehl(qkid::ID_APP_ABOUT), 1},
    {Befehl(qkid::ID_APP_EXIT), 25},
    {Befehl(qkid::ID_CONTEXT_HELP), 52},
    {Befehl(qkid::ID_VIEW_TOOLBAR), 49},
    {Befehl(qkid::ID_VIEW_STATUS_BAR), 50},
    {Ressource(qkcmd::IDD_ERGEBNIS_INFO), 44},
    {Steuerung(qkid::ID_VIEW_TOOLBAR), 49},
    {Prompt(qkcmd::IDP_VORSCHAU_FEHLER), 243},
    {0, 1},
}};

}  // namespace

// --- documents -----------------------------------------------------------------------------------------

CZenthorDoc* CZenthorApp::FindeAntwortDokument() const {
  if (m_pAktDokument) return m_pAktDokument;
  // The base class answers m_pAktDokument here, which is null at this point, so without windows
  // the search goes on to the list. Only a derived class can supply another document.
  if (CZenthorDoc* d = ActiveFrameDocument()) return d;
  return m_arrDokumente.empty() ? nullptr : m_arrDokumente.back();
}

// The answering document is looked up afresh for each query. Without one the answer is 0, which a
// caller cannot tell from a document that really answers 0.
std::intptr_t CZenthorApp::ForwardDocumentQuery(int code, std::intptr_t a1, std::intptr_t a2) {
  CZenthorDoc* doc = FindeAntwortDokument();
  return doc ? doc->QueryFact(code, a1, a2) : 0;
}

// --- general presets ---------------------------------------------------------------------------------

CZenthorApp::CVoreinstellungen CZenthorApp::LiesDokumentVoreinstellungen() {
  // The field variante is not read here and keeps its 0, yet UebernehmeVoreinstellungen sends
  // whatever it holds.
  CVoreinstellungen v;
  v.kondensation = static_cast<int>(ForwardDocumentQuery(40, 0, 0));
  v.gaskonstante = static_cast<int>(ForwardDocumentQuery(DQ_GASKONSTANTE, 0, 0));
  v.schichten = static_cast<int>(ForwardDocumentQuery(DQ_WANDSCHICHTEN, 0, 0));
  // The revision is not asked by a query code but read from the document directly, so the null
  // case that ForwardDocumentQuery covers has to be handled here.
  const CZenthorDoc* doc = FindeAntwortDokument();
  v.en13384a3 = doc != nullptr ? doc->GetEN13384A3() : 0;
  return v;
}

void CZenthorApp::UebernehmeVoreinstellungen(const CVoreinstellungen& v) {
  ForwardDocumentQuery(21, 0, 0);
  ForwardDocumentQuery(41, v.kondensation, 0);
  ForwardDocumentQuery(60, v.gaskonstante, 0);
  ForwardDocumentQuery(77, v.schichten, 0);
  ForwardDocumentQuery(DQ_RECHENKERN, v.variante, 0);
  ForwardDocumentQuery(93, 0, 0);
  if (CZenthorDoc* doc = FindeAntwortDokument()) doc->SetEN13384A3(v.en13384a3);
  // Posted last, so the document holds all the new values before the recalculation is asked for.
  // It is posted even when no document took them.
  PostCommand(qkcmd::ID_BERECHNEN);
}

// --- profile -----------------------------------------------------------------------------------------------

void CZenthorApp::ReadIniString(const std::string& section, const std::string& key, std::string& out,
                                const std::string& file, const std::string& def) {
  out = GetIniString(section, key, def, file);
}

std::string CZenthorApp::GetIniString(const std::string& section, const std::string& key, const std::string& def,
                                      const std::string& file) {
  std::string s = plat::GetPrivateProfileString(section, key, def, IniDatei(file));
  // The callers' buffers hold 1022 characters; keep whole UTF-8 characters.
  if (s.size() > 1022) {
    // Byte 1022 is the first one to be cut off. While it is a continuation byte (10xxxxxx) the cut
    // moves back to the start of that character: with a two-byte "ü" at 1021 and 1022, n becomes
    // 1021 and the whole letter goes.
    std::size_t n = 1022;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    s.resize(n);
  }
  return s;
}

int CZenthorApp::ReadIniInt(const std::string& section, const std::string& key, int& out, const std::string& file,
                            int def) {
  out = plat::GetPrivateProfileInt(section, key, def, IniDatei(file));
  return out;
}

void CZenthorApp::ReadIniDouble(const std::string& section, const std::string& key, double& out,
                                const std::string& file, double def) {
  // A key that is absent answers a text no value can hold; so absent and empty stay apart.
  static const std::string kFehlt = "\x01";
  // The marker is passed as the default, so it comes back only when the key is missing. A key that
  // is present but empty goes on to AtoF and does not yield def.
  std::string s = plat::GetPrivateProfileString(section, key, kFehlt, IniDatei(file));
  if (s == kFehlt) {
    out = def;
    return;
  }
  // Values may be written with a decimal comma: "0,85" reaches AtoF as "0.85".
  if (const std::size_t k = s.find(','); k != std::string::npos) s[k] = '.';
  out = plat::AtoF(s);
}

std::string CZenthorApp::GetTempDir() {
  // A folder that cannot be had is reported as an empty string, not as an exception. Callers must
  // test for it, since a file name appended to "" would be a relative path.
  try {
    return plat::PrivateTempFolder() + "/";
  } catch (const std::exception&) {
    return {};
  }
}

// --- help ----------------------------------------------------------------------------------------------------

bool CZenthorApp::IsHelpTopic(long n) {
  // The numbers left out are 183, 249 to 253, 255, 256 and 258. A new topic in the table must also
  // pass this test, or HilfeThema turns it into 1.
  return (n >= 1 && n <= 182) || (n >= 184 && n <= 248) || n == 254 || n == 257 || n == 259;
}

long CZenthorApp::HilfeThema(unsigned long context) {
  long thema = -1;
  // The document window is handled before the table because its topic depends on the answering
  // document. Without a document the query gives 0 and the topic is 221.
  if (context == Ressource(qkcmd::IDD_DOKUMENTFENSTER)) {
    thema = ForwardDocumentQuery(DQ_MEHRFACHBELEGUNG, 0, 0) != 0 ? 229 : 221;
  } else {
    for (const HilfeZuordnung& z : kHilfeTabelle) {
      if (z.context == context) {
        thema = z.thema;
        break;
      }
    }
  }
  // Direct topic numbers from dialogs pass unchanged when they are topics.
  if (thema < 0) thema = static_cast<long>(context);
  // Context 105549 (command 40013) gives 159 from the table. A plain 47 matches no row and passes
  // through as topic 47. An unlisted command such as 98304 is no topic and ends at 1.
  return IsHelpTopic(thema) ? thema : 1;
}

void CZenthorApp::WinHelp(unsigned long context, unsigned command) {
  // A missing entry counts as 1, so help is off only when the setting is explicitly 0.
  if (plat::GetProfileInt("Global", "Hilfe", 1) == 0) return;
  ShowHelpTopic(static_cast<int>(HilfeThema(context)), command);
}

// --- results ------------------------------------------------------------------------------------------------

int AddNewErgebnis(CObjektArray& liste) { return liste.Add(new CErgebnis()); }

std::string ErgebnisZusammenfassung(CZenthorDoc& doc) {
  std::string s;
  auto zeile = [&s](const std::string& t) { s += t + "\n"; };
  zeile(std::string("Belegung: ") + (doc.IsMehrfach() ? "Mehrfachbelegung" : "Einfachbelegung"));
  // Without a valid calculation the text ends after this second line, and no result records are
  // read.
  if (!doc.m_bBerechnet) {
    zeile("Die Anlage ist nicht berechnet.");
    return s;
  }
  CSKopf& kopf = doc.m_SKopf;
  for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
    const CErgebnis& r = kopf.GetErgebnis(i);
    // Works on a copy, because the record is const and its name must keep its leading blanks. A
    // name of blanks only becomes empty, and the heading then reads "Betriebszustand 2: ...".
    std::string name = r.Bezeichnung;
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    zeile("Betriebszustand " + std::to_string(i + 1) + (name.empty() ? "" : " " + name) + ": " +
          (r.Erfuellt ? "erfüllt" : "nicht erfüllt"));
    // The verdict comes from the record and not from the rounded figures. Pressures of 12.04 and
    // 12.01 both print as 12.0, whatever the verdict says.
    zeile("  Druckbedingung: PZ = " + plat::FormatFixed(r.Pz, 1) + " Pa, PZe = " + plat::FormatFixed(r.Pze, 1) +
          " Pa (" + (r.IstDruckErfuellt() ? "erfüllt" : "nicht erfüllt") + ")");
    zeile("  Temperaturbedingung: Tiob = " + plat::FormatFixed(r.Tiob, 1) + " °C, Tg = " + plat::FormatFixed(r.Tg, 1) +
          " °C (" + (r.IstTemperaturErfuellt() ? "erfüllt" : "nicht erfüllt") + ")");
    zeile("  Abgastemperatur an der Mündung " + plat::FormatFixed(r.Tob, 1) + " °C, mittlere Geschwindigkeit " +
          plat::FormatFixed(r.Wm, 2) + " m/s");
  }
  // The overall verdict is asked from the head, not gathered in the loop, so this line appears
  // even when there are no operating states.
  const int gesamt = kopf.GetGesamtErgebnis();
  zeile(std::string("Gesamtergebnis: ") +
        (gesamt ? "Die Abgasanlage ist funktionssicher." : "Die Abgasanlage ist nicht funktionssicher."));
  return s;
}
