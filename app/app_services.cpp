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
  if (file.find('/') == std::string::npos && file.find('\\') == std::string::npos)
    return plat::NormalizePath(plat::ProgramFolder() + "/" + file);
  return plat::NormalizePath(file);
}

// Help contexts as the framework numbers them.
constexpr unsigned long kBefehl = 0x10000;
constexpr unsigned long kRessource = 0x20000;
constexpr unsigned long kPrompt = 0x30000;
constexpr unsigned long kSteuerung = 0x50000;

struct HilfeZuordnung {
  unsigned long context;
  long thema;
};

constexpr std::array<HilfeZuordnung, 51> kHilfeTabelle{{
    {kBefehl + 1215, 222},    {kBefehl + 32771, 130}, {kBefehl + 32777, 30},
    {kBefehl + 32778, 47},    {kBefehl + 32783, 28},  {kBefehl + 32785, 159},
    {kBefehl + 40001, 31},    {kBefehl + 40003, 33},  {kBefehl + 40004, 34},
    {kBefehl + 40005, 42},    {kBefehl + 40006, 32},  {kBefehl + 40007, 29},
    {kBefehl + 40008, 27},    {kBefehl + 40009, 19},  {kBefehl + 40010, 21},
    {kBefehl + 40011, 22},    {kBefehl + 40013, 159}, {kBefehl + 40014, 43},
    {kBefehl + 40015, 47},    {kBefehl + 40016, 44},  {kBefehl + 40018, 40},
    {kBefehl + 40019, 40},    {kBefehl + 41024, 45},  {kBefehl + 41028, 46},
    {kBefehl + 41032, 205},   {kBefehl + 41033, 216}, {kBefehl + 41035, 36},
    {kBefehl + 41036, 20},    {kBefehl + 41043, 254}, {kBefehl + 41537, 37},
    {kBefehl + 41538, 202},   {kBefehl + 41539, 35},  {kBefehl + 57600, 14},
    {kBefehl + 57601, 15},    {kBefehl + 57602, 16},  {kBefehl + 57603, 17},
    {kBefehl + 57604, 18},    {kBefehl + 57612, 23},  {kBefehl + 57616, 24},
    {kBefehl + 57617, 24},    {kBefehl + 57618, 24},  {kBefehl + 57619, 24},
    {kBefehl + 57664, 1},     {kBefehl + 57665, 25},  {kBefehl + 57669, 52},
    {kBefehl + 59392, 49},    {kBefehl + 59393, 50},  {kRessource + 294, 44},
    {kSteuerung + 59392, 49}, {kPrompt + 625, 243},   {0, 1},
}};

}  // namespace

// --- documents -----------------------------------------------------------------------------------------

CZenthorDoc* CZenthorApp::FindeAntwortDokument() const {
  if (m_pAktDokument) return m_pAktDokument;
  if (CZenthorDoc* d = ActiveFrameDocument()) return d;
  return m_arrDokumente.empty() ? nullptr : m_arrDokumente.back();
}

std::intptr_t CZenthorApp::ForwardDocumentQuery(int code, std::intptr_t a1, std::intptr_t a2) {
  CZenthorDoc* doc = FindeAntwortDokument();
  return doc ? doc->QueryFact(code, a1, a2) : 0;
}

// --- general presets ---------------------------------------------------------------------------------

CZenthorApp::CVoreinstellungen CZenthorApp::LiesDokumentVoreinstellungen() {
  CVoreinstellungen v;
  v.kondensation = static_cast<int>(ForwardDocumentQuery(40, 0, 0));
  v.gaskonstante = static_cast<int>(ForwardDocumentQuery(DQ_GASKONSTANTE, 0, 0));
  v.schichten = static_cast<int>(ForwardDocumentQuery(DQ_WANDSCHICHTEN, 0, 0));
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
  std::string s = plat::GetPrivateProfileString(section, key, kFehlt, IniDatei(file));
  if (s == kFehlt) {
    out = def;
    return;
  }
  if (const std::size_t k = s.find(','); k != std::string::npos) s[k] = '.';
  out = plat::AtoF(s);
}

std::string CZenthorApp::GetTempDir() {
  try {
    return plat::PrivateTempFolder() + "/";
  } catch (const std::exception&) {
    return {};
  }
}

// --- help ----------------------------------------------------------------------------------------------------

bool CZenthorApp::IsHelpTopic(long n) {
  return (n >= 1 && n <= 182) || (n >= 184 && n <= 248) || n == 254 || n == 257 || n == 259;
}

long CZenthorApp::HilfeThema(unsigned long context) {
  long thema = -1;
  if (context == kRessource + 129) {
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
  return IsHelpTopic(thema) ? thema : 1;
}

void CZenthorApp::WinHelp(unsigned long context, unsigned command) {
  if (plat::GetProfileInt("Global", "Hilfe", 1) == 0) return;
  ShowHelpTopic(static_cast<int>(HilfeThema(context)), command);
}

// --- results ------------------------------------------------------------------------------------------------

int AddNewErgebnis(CObjektArray& liste) { return liste.Add(new CErgebnis()); }

std::string ErgebnisZusammenfassung(CZenthorDoc& doc) {
  std::string s;
  auto zeile = [&s](const std::string& t) { s += t + "\n"; };
  zeile(std::string("Belegung: ") + (doc.IsMehrfach() ? "Mehrfachbelegung" : "Einfachbelegung"));
  if (!doc.m_bBerechnet) {
    zeile("Die Anlage ist nicht berechnet.");
    return s;
  }
  CSKopf& kopf = doc.m_SKopf;
  for (int i = 0; i < kopf.GetErgebnisAnzahl(); ++i) {
    const CErgebnis& r = kopf.GetErgebnis(i);
    std::string name = r.Bezeichnung;
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    zeile("Betriebszustand " + std::to_string(i + 1) + (name.empty() ? "" : " " + name) + ": " +
          (r.Erfuellt ? "erfüllt" : "nicht erfüllt"));
    zeile("  Druckbedingung: PZ = " + plat::FormatFixed(r.Pz, 1) + " Pa, PZe = " + plat::FormatFixed(r.Pze, 1) +
          " Pa (" + (r.IstDruckErfuellt() ? "erfüllt" : "nicht erfüllt") + ")");
    zeile("  Temperaturbedingung: Tiob = " + plat::FormatFixed(r.Tiob, 1) + " °C, Tg = " + plat::FormatFixed(r.Tg, 1) +
          " °C (" + (r.IstTemperaturErfuellt() ? "erfüllt" : "nicht erfüllt") + ")");
    zeile("  Abgastemperatur an der Mündung " + plat::FormatFixed(r.Tob, 1) + " °C, mittlere Geschwindigkeit " +
          plat::FormatFixed(r.Wm, 2) + " m/s");
  }
  const int gesamt = kopf.GetGesamtErgebnis();
  zeile(std::string("Gesamtergebnis: ") +
        (gesamt ? "Die Abgasanlage ist funktionssicher." : "Die Abgasanlage ist nicht funktionssicher."));
  return s;
}
