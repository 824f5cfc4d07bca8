#include "document/calc_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "document/transfer_import.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

CZenthorDoc* g_pAktiv = nullptr;       // the document the program works on
CZenthorDoc* g_pSerialZiel = nullptr;  // the document being read or written, answers first
int g_nEinschraenkung = 0;             // restriction preset of the general presets

CZenthorDoc* QueryZiel() { return g_pSerialZiel ? g_pSerialZiel : g_pAktiv; }

// Installs the document's answers once per process; they follow whichever document is the target.
void RegistriereHandler() {
  static const bool einmal = [] {
    SetDocumentQueryHandler([](int code, std::intptr_t a1, std::intptr_t a2) -> std::intptr_t {
      CZenthorDoc* doc = QueryZiel();
      return doc ? doc->QueryFact(code, a1, a2) : 0;
    });
    RegisterCalculatedFlagHooks({[] {
                                   CZenthorDoc* d = QueryZiel();
                                   return d && d->m_bBerechnet != 0;
                                 },
                                 [] {
                                   if (CZenthorDoc* d = QueryZiel()) d->m_bBerechnet = 0;
                                   SetBerechnet(0);
                                 }});
    CAufBauE::SetGrunddatenArchiv([](CGrunddaten& g, plat::Archive& ar) { g.Serialize(ar); });
    return true;
  }();
  (void)einmal;
}

// Holds the file version and the query target for the time one document is (de)serialised.
class SerialisierungsRahmen {
 public:
  explicit SerialisierungsRahmen(CZenthorDoc* doc)
      : m_vorherZiel(std::exchange(g_pSerialZiel, doc)), m_vorherVersion(GetDokumentVersion()) {}
  ~SerialisierungsRahmen() {
    g_pSerialZiel = m_vorherZiel;
    SetDokumentVersion(m_vorherVersion);
  }
  SerialisierungsRahmen(const SerialisierungsRahmen&) = delete;
  SerialisierungsRahmen& operator=(const SerialisierungsRahmen&) = delete;

 private:
  CZenthorDoc* m_vorherZiel;
  int m_vorherVersion;
};



}  // namespace

int CZenthorDoc::GetEinschraenkung() { return g_nEinschraenkung; }
void CZenthorDoc::SetEinschraenkung(int v) { g_nEinschraenkung = v; }

CZenthorDoc::CZenthorDoc(Art art) : m_pImportWaerme(std::make_unique<CImportWaerme>()), m_art(art) {
  RegistriereHandler();
  LiesProfil();
  if (m_art == Art::Dokument && g_pAktiv == nullptr) g_pAktiv = this;
}

CZenthorDoc::~CZenthorDoc() {
  if (g_pAktiv == this) g_pAktiv = nullptr;
  if (g_pSerialZiel == this) g_pSerialZiel = nullptr;
  if (m_art == Art::Dokument && !m_strPfad.empty() && m_strPfad.find('*') == std::string::npos)
    plat::WriteProfileString("Global", "LstPrj", m_strPfad.c_str());
}

void CZenthorDoc::LiesProfil() {
  m_nStartIndex = plat::GetProfileInt("VERB", "StartIndex", 0);
  m_nKondensation = plat::GetProfileInt("Kondensation", "Kondensat", 0);
  m_nGaskonstante = plat::GetProfileInt("Gaskonstante", "R", 0);
  SetEN13384A3(plat::GetProfileInt("Global", "EN13384A3", 0));
  m_nSchichten = plat::GetProfileInt("WDW", "Schichten", 1);
  const double d = plat::AtoF(plat::GetProfileString("Global", "MaxDistance", ".3"));
  m_dMaxDistance = std::isfinite(d) && d > 0.0 ? d : 0.3;
  m_nIterationMax = plat::GetProfileInt("Global", "IterationMax", 5);
  m_bDinKorrektur = plat::GetProfileInt("Global", "DinKorrektur", 1) != 0;
  m_nMaxIteration = plat::GetProfileInt("Global", "MaxIteration", 500);
}

void CZenthorDoc::SetAktivesDokument(CZenthorDoc* doc) {
  if (doc && doc->IstKopie()) return;
  g_pAktiv = doc;
}
CZenthorDoc* CZenthorDoc::GetAktivesDokument() { return g_pAktiv; }

// --- file format -----------------------------------------------------------------------------------

void CZenthorDoc::Serialize(plat::Archive& ar) {
  SerialisierungsRahmen rahmen(this);
  if (ar.IsStoring()) {
    SetDokumentVersion(DATEI_VERSION);
    std::int32_t version = DATEI_VERSION;
    std::int32_t einschraenkung = g_nEinschraenkung;
    std::int32_t grenzen = GetInputLimitMode();
    m_bEN13384 = 1;
    ar << version << einschraenkung << grenzen << m_nBelegungsArt << m_nKondensation << m_nWmin << m_nGaskonstante;
    m_AufBau.Serialize(ar);
    ar << m_bBerechnet;
    m_Projekt.Serialize(ar);
    m_Bemerkung.Serialize(ar);
    ar << m_nRaumModusMF << m_bEN13384 << m_nSchichten << m_nBildNr << m_nStartIndex << m_nAnzeigeOption;
    return;
  }

  std::int32_t version = 0;
  ar >> version;
  if (version > DATEI_VERSION)
    ar.Fail(plat::ArchiveError::Kind::FutureVersion,
            "file version " + std::to_string(version) + " is newer than this program's " +
                std::to_string(DATEI_VERSION));
  if (version < 1) ar.Fail(plat::ArchiveError::Kind::BadData, "invalid file version " + std::to_string(version));
  SetDokumentVersion(version);
  m_nGeleseneVersion = version;
  LeereUndo();
  if (version >= 3) {
    std::int32_t einschraenkung = 0;
    std::int32_t grenzen = 0;
    ar >> einschraenkung >> grenzen;
    if (einschraenkung < 0 || einschraenkung > 1 || grenzen < 0 || grenzen > 2)
      ar.Fail(plat::ArchiveError::Kind::BadData, "invalid presets");
    g_nEinschraenkung = einschraenkung;
    SetInputLimitMode(grenzen);
  }
  m_nBelegungsArt = 0;
  if (version >= 4) {
    ar >> m_nBelegungsArt;
    m_nBelegungsArt = m_nBelegungsArt != 0 ? 1 : 0;
  }
  if (version >= 17) ar >> m_nKondensation;
  if (version >= 27) {
    ar >> m_nWmin;
  } else {
    m_nWmin = plat::GetProfileInt("Wmin", "Wmin", 0);
  }
  if (version >= 43) ar >> m_nGaskonstante;
  m_AufBau.Serialize(ar);
  ar >> m_bBerechnetGelesen;
  m_bBerechnet = version >= DATEI_VERSION ? m_bBerechnetGelesen : 0;
  m_Projekt.Serialize(ar);
  m_Bemerkung.Serialize(ar);
  m_nRaumModusMF = 0;
  if (version >= 49) ar >> m_nRaumModusMF;
  if (version >= 50) ar >> m_bEN13384;
  m_bEN13384 = 1;
  if (version >= 81) ar >> m_nSchichten;
  if (version >= 94) ar >> m_nBildNr;
  if (version >= 99) {
    ar >> m_nStartIndex;
  } else {
    m_nStartIndex = 0;
  }
  if (version >= 103) ar >> m_nAnzeigeOption;
  if (g_pAktiv == this || g_pSerialZiel == this) SetBerechnet(m_bBerechnet);
}

std::string CZenthorDoc::SpeichereBytes() {
  plat::Archive ar(m_strPfad);
  Serialize(ar);
  return ar.Bytes();
}

void CZenthorDoc::LadeBytes(const std::string& bytes, const std::string& name) {
  plat::Archive ar(bytes, name);
  Serialize(ar);
}

// --- lifecycle -------------------------------------------------------------------------------------

void CZenthorDoc::OnNewDocument() {
  CZenthorDoc leer(Art::Kopie);
  CopyFrom(leer);
  m_strPfad.clear();
  m_bModified = false;
  LeereUndo();
}

void CZenthorDoc::OnOpenDocument(const std::string& path) {
  plat::Archive ar = plat::Archive::OpenForLoad(path);
  CZenthorDoc scratch(Art::Kopie);
  scratch.Serialize(ar);
  CopyFrom(scratch);
  m_nGeleseneVersion = scratch.m_nGeleseneVersion;
  m_bBerechnetGelesen = scratch.m_bBerechnetGelesen;
  m_strPfad = path;
  m_bModified = false;
  LeereUndo();
}

void CZenthorDoc::OnSaveDocument(const std::string& path) {
  plat::Archive ar(path);
  Serialize(ar);
  ar.SaveToFile(path);
  m_strPfad = path;
  m_bModified = false;
}

void CZenthorDoc::SetModifiedFlag(bool modified) {
  m_bModified = modified;
  if (modified) {
    m_bBerechnet = 0;
    if (g_pAktiv == this) SetBerechnet(0);
  }
}

void CZenthorDoc::CopyFrom(const CZenthorDoc& other) {
  if (&other == this) return;
  // The archive describes the whole content; a copy through it cannot share anything.
  std::string bytes = const_cast<CZenthorDoc&>(other).SpeichereBytes();
  const int einschraenkung = g_nEinschraenkung;
  const int grenzen = GetInputLimitMode();
  CZenthorDoc* vorherAktiv = g_pAktiv;
  auto undo = std::move(m_undo);
  auto redo = std::move(m_redo);
  LadeBytes(bytes, "copy");
  m_undo = std::move(undo);
  m_redo = std::move(redo);
  g_nEinschraenkung = einschraenkung;
  SetInputLimitMode(grenzen);
  g_pAktiv = vorherAktiv;
  m_bBerechnet = other.m_bBerechnet;
  m_nMaxIteration = other.m_nMaxIteration;
  m_bDinKorrektur = other.m_bDinKorrektur;
  m_nIterationMax = other.m_nIterationMax;
  m_dIterationswertT = other.m_dIterationswertT;
  m_dIterationswertP = other.m_dIterationswertP;
  m_dMaxDistance = other.m_dMaxDistance;
  m_nAuswahlAnsicht = other.m_nAuswahlAnsicht;
}

std::string CZenthorDoc::GetStandardPfad(const std::string& ordner) const {
  std::string dir = ordner;
  if (dir.empty()) {
    char buf[4096];
    dir = getcwd(buf, sizeof buf) ? buf : ".";
  }
  if (dir.back() != '/') dir += '/';
  return dir + m_Projekt.GetStandardDateiname(IsMehrfach());
}

// --- crash-recovery copy -----------------------------------------------------------------------------

std::string CZenthorDoc::CrashPfad() { return plat::PrivateTempFolder() + "/" + CRASH_DATEI; }

void CZenthorDoc::SchreibeCrashKopie() {
  const std::string pfad = CrashPfad();
  const std::string bytes = SpeichereBytes();
  // Written to a fresh sibling opened without following links, then renamed over the old name:
  // a link planted at either name is replaced, never written through.
  const std::string tmp = pfad + ".tmp";
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw plat::ArchiveError(plat::ArchiveError::Kind::Io, pfad, 0, "cannot create " + tmp);
  std::size_t geschrieben = 0;
  bool ok = true;
  while (ok && geschrieben < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (n <= 0) ok = false;
    else geschrieben += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), pfad.c_str()) != 0) {
    ::unlink(tmp.c_str());
    throw plat::ArchiveError(plat::ArchiveError::Kind::Io, pfad, 0, "cannot write " + pfad);
  }
}

void CZenthorDoc::LoescheCrashKopie() { std::remove(CrashPfad().c_str()); }

bool CZenthorDoc::LadeCrashKopie(std::string* fehler) {
  const std::string pfad = CrashPfad();
  struct stat st {};
  if (lstat(pfad.c_str(), &st) != 0) return false;
  auto verwerfen = [&](const std::string& grund) {
    if (fehler) *fehler = grund;
    std::remove(pfad.c_str());
    OnNewDocument();
    return false;
  };
  if (!S_ISREG(st.st_mode) || st.st_uid != getuid())
    return verwerfen("crash-recovery copy is not a plain file of this user: " + pfad);
  try {
    plat::Archive ar = plat::Archive::OpenForLoad(pfad);
    CZenthorDoc scratch(Art::Kopie);
    scratch.Serialize(ar);
    if (!ar.AtEnd()) ar.Fail(plat::ArchiveError::Kind::BadData, "trailing bytes");
    CopyFrom(scratch);
  } catch (const plat::ArchiveError& e) {
    return verwerfen(std::string("damaged crash-recovery copy removed: ") + e.what());
  }
  m_strPfad.clear();
  m_bModified = true;
  LeereUndo();
  return true;
}

// --- undo --------------------------------------------------------------------------------------------

void CZenthorDoc::SetUndoTiefe(int tiefe) {
  m_nUndoTiefe = tiefe > 0 ? tiefe : 0;
  while (static_cast<int>(m_undo.size()) > m_nUndoTiefe) m_undo.pop_front();
  while (static_cast<int>(m_redo.size()) > m_nUndoTiefe) m_redo.pop_front();
}

void CZenthorDoc::LeereUndo() {
  m_undo.clear();
  m_redo.clear();
}

void CZenthorDoc::MerkeFuerUndo() {
  if (m_nUndoTiefe <= 0) return;
  m_undo.push_back(SpeichereBytes());
  while (static_cast<int>(m_undo.size()) > m_nUndoTiefe) m_undo.pop_front();
  m_redo.clear();
}

bool CZenthorDoc::Undo() {
  if (m_undo.empty()) return false;
  std::string jetzt = SpeichereBytes();
  CZenthorDoc kopie(Art::Kopie);
  kopie.LadeBytes(m_undo.back(), "undo");
  m_undo.pop_back();
  m_redo.push_back(std::move(jetzt));
  CopyFrom(kopie);
  SetModifiedFlag(true);
  return true;
}

bool CZenthorDoc::Redo() {
  if (m_redo.empty()) return false;
  std::string jetzt = SpeichereBytes();
  CZenthorDoc kopie(Art::Kopie);
  kopie.LadeBytes(m_redo.back(), "redo");
  m_redo.pop_back();
  m_undo.push_back(std::move(jetzt));
  CopyFrom(kopie);
  SetModifiedFlag(true);
  return true;
}
