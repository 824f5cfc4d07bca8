/*
 * Keeps a calculation document alive from construction to destruction: settings, links from the
 * modules back to their document, new, open and save, copying, and the crash-recovery copy.
 * Content moves between documents as archive bytes. SpeichereBytes produces them and LadeBytes
 * rebuilds a document from them, so a new document, a copy and a recovered one all take the same
 * route as a file. A document of kind Kopie serves as scratch target or as source of the empty
 * state. The input-limit presets belong to the whole process, so code that loads bytes only for
 * their content has to put them back. Setting the modified flag also drops the calculated state,
 * and callers that must keep that state work around it.
 */
#include "document/calc_document.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "document/document_file.h"
#include "document/run_progress.h"
#include "document/structure_building.h"
#include "document/transfer_import.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace dokument_intern {

// One value for the whole process, shared by every document. It is returned by reference so that
// the setter, and the code that restores it after a load, can assign to it directly.
int& Einschraenkung() {
  static int wert = 0;
  return wert;
}

// The function-local static runs the registration on the first call only, however many documents
// are constructed afterwards.
void RegistriereHandler() {
  static const bool einmal = [] {
    CAufBauE::SetGrunddatenArchiv([](CGrunddaten& g, plat::Archive& ar) { g.Serialize(ar); });
    return true;
  }();
  (void)einmal;
}

}  // namespace dokument_intern

using namespace dokument_intern;

int CZenthorDoc::GetEinschraenkung() { return Einschraenkung(); }
void CZenthorDoc::SetEinschraenkung(int v) { Einschraenkung() = v; }

CZenthorDoc::CZenthorDoc(Art art)
    : m_pWTauscher(std::make_unique<CWTauscher>()), m_pImportWaerme(std::make_unique<CImportWaerme>()), m_art(art) {
  // The handler is in place before this document can store or load a structure record with its
  // basic data.
  RegistriereHandler();
  LiesProfil();
  VerbindeModule();
}

CZenthorDoc::~CZenthorDoc() {
  // The navigator's nodes and the chain only point into the modules; they go before them.
  m_pNavigator.reset();
  m_SKopf.TrenneKette();
  m_pWurzel = nullptr;
  m_lstModule.clear();
  m_arrWaerme.DeleteAll();
  m_arrVerb.DeleteAll();
  m_arrSchorn.DeleteAll();
  m_arrAbzweige.DeleteAll();
  m_arrQuerschnittErgebnisse.clear();
  m_arrQuerschnittErgebnisseMF.DeleteAll();
  // Only a real document with a path records itself as the last project. Scratch copies are
  // destroyed during every open and must not overwrite that entry, and a path containing '*' is
  // not recorded either.
  if (m_art == Art::Dokument && !m_strPfad.empty() && m_strPfad.find('*') == std::string::npos)
    plat::WriteProfileString("Global", "LstPrj", m_strPfad.c_str());
  m_pOptiE.reset();
  m_pOptiM.reset();
  m_pStatusFenster.reset();
}

void CZenthorDoc::LiesProfil() {
  m_nStartIndex = plat::GetProfileInt("VERB", "StartIndex", 0);
  m_nKondensation = plat::GetProfileInt("Kondensation", "Kondensat", 0);
  m_nGaskonstante = plat::GetProfileInt("Gaskonstante", "R", 0);
  m_nEN13384A3 = plat::GetProfileInt("Global", "EN13384A3", 0);
  m_nSchichten = plat::GetProfileInt("WDW", "Schichten", 1);
  // The step length is stored as text because it is a fraction. A value that is not finite, zero
  // or negative falls back to 0.3 m, so "-1" gives 0.3 while "0.5" is kept.
  const double d = plat::AtoF(plat::GetProfileString("Global", "MaxDistance", ".3"));
  m_dMaxDistance = std::isfinite(d) && d > 0.0 ? d : 0.3;
  m_nIterationMax = plat::GetProfileInt("Global", "IterationMax", 5);
  m_bDinKorrektur = plat::GetProfileInt("Global", "DinKorrektur", 1) != 0;
  m_nMaxIteration = plat::GetProfileInt("Global", "MaxIteration", 500);
  SetUndoTiefe(plat::GetProfileInt("Global", "UndoBuffer", 10));
}

// Clears both flags: the one the document's values read and the one the result views read.
void CZenthorDoc::VerwirfBerechnung() {
  m_bBerechnet = 0;
  SetBerechnet(0);
}

void CZenthorDoc::VerbindeModule(bool kette) {
  m_AufBau.SetzeDokument(this);
  m_AufRaum.SetzeDokument(this);
  m_LuftVerbund.SetzeDokument(this);
  m_SKopf.SetzeDokument(this);
  m_NebenLuft.SetzeDokument(this);
  m_AbgasAbluft.SetzeDokument(this);
  m_Sauger.SetzeDokument(this);
  m_HosenSt.SetzeDokument(this);
  if (m_pWTauscher) m_pWTauscher->SetzeDokument(this);
  // Elements that are not a CDokumentTeil, and null entries, fail the cast and are skipped.
  auto verbinde = [this](const CObjektArray& liste) {
    for (int i = 0; i < liste.GetSize(); ++i)
      if (auto* teil = dynamic_cast<CDokumentTeil*>(liste.GetAt(i))) teil->SetzeDokument(this);
  };
  verbinde(m_arrWaerme);
  verbinde(m_arrVerb);
  verbinde(m_arrSchorn);
  verbinde(m_arrAufRaumMF);
  verbinde(m_arrAbzweige);
  verbinde(m_arrQuerschnittErgebnisseMF);
  if (kette && m_pWurzel != nullptr) m_pWurzel->SetzeDokumentAlle(this);
  if (m_pOptiE) m_pOptiE->SetzeDokument(this);
  if (m_pOptiM) m_pOptiM->SetzeDokument(this);
}

// --- lifecycle -------------------------------------------------------------------------------------

void CZenthorDoc::OnNewDocument() {
  {
    // The empty state is what a fresh document stores; taking it over rebuilds every module.
    CZenthorDoc leer(Art::Kopie);
    const std::string bytes = leer.SpeichereBytes();
    // While this is set the load counts as content only, so the reactions to a loaded file
    // (snapshot, marks, recalculation) do not run. It has to be cleared on the error path too, or
    // later real loads would skip them.
    m_bNurInhalt = true;
    try {
      LadeBytes(bytes, "new");
    } catch (...) {
      m_bNurInhalt = false;
      throw;
    }
    m_bNurInhalt = false;
    m_Projekt = leer.m_Projekt;
    m_Bemerkung = leer.m_Bemerkung;
    m_nBildNr = 0;
    m_nStartIndex = leer.m_nStartIndex;
  }
  m_bEN13384 = 1;
  // The presets are set after the load because loading stored bytes sets them as well.
  Einschraenkung() = 1;
  SetInputLimitMode(0);
  // The fuel list depends on the installation kind in the structure record, so it is loaded once
  // the empty structure is in place.
  LadeBrennstoffe();
  m_strPfad.clear();
  m_bModified = false;
  // The old snapshot and the undo lists belong to the previous calculation. If they stayed, an
  // undo could bring that calculation back into the new document.
  m_strKopie.clear();
  LeereUndo();
  // A remark template in the program folder starts every new calculation.
  std::string text;
  if (plat::ReadFile(plat::ProgramFolder() + "/stdBemerk.dat", text))
    m_Bemerkung.m_strWert = plat::ExternalTextToUtf8(text);
}

void CZenthorDoc::OnOpenDocument(const std::string& path) {
  // Read the file once into a scratch copy: a damaged or newer file throws there and leaves this
  // document as it was. Only then is it read into this document, which cannot fail differently.
  const std::string bytes = plat::Archive::OpenForLoad(path).Bytes();
  {
    CZenthorDoc scratch(Art::Kopie);
    scratch.LadeBytes(bytes, path);
  }
  LadeDatei(bytes, path);
}

void CZenthorDoc::OeffneEinmal(const std::string& path) {
  // A large multiple occupancy takes tens of milliseconds to read; a print job reads it once.
  LadeDatei(plat::Archive::OpenForLoad(path).Bytes(), path);
}

void CZenthorDoc::LadeDatei(const std::string& bytes, const std::string& path) {
  // The path is set before reading. If the load fails, OnNewDocument clears it again, so the
  // document does not keep the name of a file it could not read.
  m_strPfad = path;
  try {
    LadeBytes(bytes, path);
  } catch (...) {
    // Nothing half read stays behind for whoever looks at the document before it is closed.
    OnNewDocument();
    throw;
  }
  m_bModified = false;
}

void CZenthorDoc::OnSaveDocument(const std::string& path) {
  plat::Archive ar(path);
  Serialize(ar);
  ar.SaveToFile(path);
  // Path and modified flag change only after SaveToFile has returned. If it throws, the document
  // keeps its old name and still counts as modified.
  m_strPfad = path;
  m_bModified = false;
}

void CZenthorDoc::SetModifiedFlag(bool modified) {
  m_bModified = modified;
  // Passing false clears only the modified flag; a calculated state dropped earlier does not come
  // back.
  if (modified) {
    m_bBerechnet = 0;
    SetBerechnet(0);
  }
}

void CZenthorDoc::SetzeBemerkung(const std::string& text) {
  if (text == m_Bemerkung.m_strWert) return;
  // SetModifiedFlag drops the calculated state, so the flag is saved first and both calculated
  // flags are set from it afterwards. Unchanged text returns early and leaves the document
  // unmodified.
  const std::int32_t berechnet = m_bBerechnet;
  SetModifiedFlag(true);
  m_bBerechnet = berechnet;
  SetBerechnet(berechnet);
  m_Bemerkung.m_strWert = text;
}

void CZenthorDoc::UebernehmeInhalt(const std::string& bytes, const char* name) {
  // What undo, redo and copies leave as they are. The start index comes along with the modules:
  // they were built with it, and a document must store the index its modules match.
  CProjekt projekt = m_Projekt;
  CWString bemerkung = m_Bemerkung;
  const std::int32_t bildNr = m_nBildNr;
  // These two presets are process-wide, and loading the bytes would change them for every open
  // document. They are put back on success and on failure alike.
  const int einschraenkung = Einschraenkung();
  const int grenzen = GetInputLimitMode();
  m_bNurInhalt = true;
  // The destructor clears the flag on every way out, including the rethrow below.
  struct Zurueck {
    CZenthorDoc& d;
    ~Zurueck() { d.m_bNurInhalt = false; }
  } zurueck{*this};
  try {
    LadeBytes(bytes, name);
  } catch (...) {
    Einschraenkung() = einschraenkung;
    SetInputLimitMode(grenzen);
    throw;
  }
  m_Projekt = projekt;
  m_Bemerkung = bemerkung;
  m_nBildNr = bildNr;
  Einschraenkung() = einschraenkung;
  SetInputLimitMode(grenzen);
}

void CZenthorDoc::CopyFrom(const CZenthorDoc& other) {
  if (&other == this) return;
  // The file layout describes the whole calculation content; a copy through it shares nothing.
  UebernehmeInhalt(const_cast<CZenthorDoc&>(other).SpeichereBytes(), "copy");
  // These values are taken straight from the source, so they match it whatever the load did with
  // them.
  m_bBerechnet = other.m_bBerechnet;
  m_nMaxIteration = other.m_nMaxIteration;
  m_bDinKorrektur = other.m_bDinKorrektur;
  m_nIterationMax = other.m_nIterationMax;
  m_dIterationswertT = other.m_dIterationswertT;
  m_dIterationswertP = other.m_dIterationswertP;
  m_dMaxDistance = other.m_dMaxDistance;
  m_nAuswahlAnsicht = other.m_nAuswahlAnsicht;
  m_nVariante = other.m_nVariante;
  if (other.m_pOptiE) m_pOptiE = std::make_unique<COpti_E>(*other.m_pOptiE);
  if (other.m_pOptiM) m_pOptiM = std::make_unique<COpti_M>(*other.m_pOptiM);
  // The option objects copied above must answer to this document, not to the one they were copied
  // from.
  VerbindeModule();
}

std::string CZenthorDoc::DokumentOrdner() {
  const std::string ordner = plat::GetProfileString("Global", "DatPfad", "");
  return ordner.empty() ? plat::StartFolder() : plat::NormalizePath(ordner);
}

std::string CZenthorDoc::GetStandardPfad(const std::string& ordner) const {
  std::string dir = ordner.empty() ? DokumentOrdner() : ordner;
  if (dir.back() != '/') dir += '/';
  return dir + m_Projekt.GetStandardDateiname(IsMehrfach());
}

// --- crash-recovery copy -----------------------------------------------------------------------------

std::string CZenthorDoc::CrashPfad() {
  return plat::PrivateTempFolder() + "/ZntTempCalc." + std::to_string(::getpid()) + ".$$$";
}

std::vector<std::string> CZenthorDoc::ZurueckgelasseneCrashKopien() {
  const std::string ordner = plat::PrivateTempFolder();
  std::vector<std::pair<std::int64_t, std::string>> kopien;
  DIR* d = ::opendir(ordner.c_str());
  if (d == nullptr) return {};
  const std::string vorn = "ZntTempCalc.", hinten = ".$$$";
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != CRASH_DATEI) {
      // A name needs at least one character between prefix and suffix: "ZntTempCalc.1234.$$$" has
      // 20 characters, 12 of prefix and 4 of suffix, which leaves "1234". A leftover ".tmp" file
      // fails the suffix test.
      if (name.size() <= vorn.size() + hinten.size() || name.compare(0, vorn.size(), vorn) != 0 ||
          name.compare(name.size() - hinten.size(), hinten.size(), hinten) != 0)
        continue;
      const std::string nummer = name.substr(vorn.size(), name.size() - vorn.size() - hinten.size());
      // Digits only and at most nine of them, so the largest number, 999999999, still fits a
      // 32-bit process id and stol cannot overflow.
      if (nummer.empty() || nummer.size() > 9 || nummer.find_first_not_of("0123456789") != std::string::npos) continue;
      const pid_t pid = static_cast<pid_t>(std::stol(nummer));
      // The copy of a process that still runs (this one or another window, a partner job) is
      // that process's business.
      if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) continue;
    }
    struct stat st {};
    const std::string pfad = ordner + "/" + name;
    // lstat does not follow links, so a symbolic link is not offered, nor is a directory. The
    // modification time goes first in the pair for the sort.
    if (::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode)) kopien.emplace_back(st.st_mtime, pfad);
  }
  ::closedir(d);
  std::sort(kopien.begin(), kopien.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> pfade;
  for (auto& k : kopien) pfade.push_back(std::move(k.second));
  return pfade;
}

bool CZenthorDoc::UebernimmCrashKopie(const std::string& pfad, std::string* fehler) {
  // The rename replaces any copy this process already has and gives the file this process's id.
  // From then on other instances see it as belonging to a running process.
  if (pfad != CrashPfad() && ::rename(pfad.c_str(), CrashPfad().c_str()) != 0) {
    if (fehler) *fehler = pfad + ": " + std::strerror(errno);
    return false;
  }
  return LadeCrashKopie(fehler);
}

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
  // write may accept only part of the data, so the loop continues from the bytes already written.
  while (ok && geschrieben < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
    if (n <= 0)
      ok = false;
    else
      geschrieben += static_cast<std::size_t>(n);
  }
  // close is evaluated first so that the descriptor is released even after a failed write. An
  // error reported by close counts as a failed write.
  ok = ::close(fd) == 0 && ok;
  // On failure only the temporary file is removed; an earlier complete copy under the real name
  // stays usable.
  if (!ok || ::rename(tmp.c_str(), pfad.c_str()) != 0) {
    ::unlink(tmp.c_str());
    throw plat::ArchiveError(plat::ArchiveError::Kind::Io, pfad, 0, "cannot write " + pfad);
  }
}

void CZenthorDoc::LoescheCrashKopie() { std::remove(CrashPfad().c_str()); }

bool CZenthorDoc::LadeCrashKopie(std::string* fehler) {
  const std::string pfad = CrashPfad();
  struct stat st {};
  // No copy is not an error: the result is false, `fehler` stays untouched and the document is not
  // reset.
  if (lstat(pfad.c_str(), &st) != 0) return false;
  // Common exit for an unusable copy: it reports the reason, deletes the file so that it is not
  // offered again, and leaves an empty document.
  auto verwerfen = [&](const std::string& grund) {
    if (fehler) *fehler = grund;
    std::remove(pfad.c_str());
    OnNewDocument();
    return false;
  };
  if (!S_ISREG(st.st_mode) || st.st_uid != getuid())
    return verwerfen("crash-recovery copy is not a plain file of this user: " + pfad);
  std::string bytes;
  try {
    plat::Archive ar = plat::Archive::OpenForLoad(pfad);
    bytes = ar.Bytes();
    // The bytes are tried in a scratch document first, and bytes left over after the last item
    // count as damage. Only content that passes is loaded into this document.
    CZenthorDoc scratch(Art::Kopie);
    plat::Archive pruef(bytes, pfad);
    scratch.Serialize(pruef);
    if (scratch.m_nRestBytes != 0) pruef.Fail(plat::ArchiveError::Kind::BadData, "trailing bytes");
    LadeBytes(bytes, pfad);
  } catch (const plat::ArchiveError& e) {
    return verwerfen(std::string("damaged crash-recovery copy removed: ") + e.what());
  }
  // A recovered calculation has no file of its own and counts as unsaved. The flag is set directly
  // because SetModifiedFlag would also discard the recovered calculated state.
  m_strPfad.clear();
  m_bModified = true;
  return true;
}
