/*
 * Gives the tender model its surroundings: the article database, a view, message sinks and the
 * folders that relative names count from. SetOrdner stores two folders, ArbeitsOrdner picks one,
 * and Absolut and DatenOrdner build on that choice. ChangeINI has to run before DatenOrdner, which
 * reads the selected profile.
 */
#include "tender/model/application.h"

#include "foundation/strings.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/rtf/rtf.h"
#include "tender/articledb/article_database.h"
#include "tender/model/tender_document.h"

CVELKApp::CVELKApp() : m_pDaBa(std::make_unique<CDaBa>()), m_pAnsicht(std::make_unique<CVelkAnsicht>()) {
  m_strWaehrung1 = LoadString(16);
  // The database asks before it overwrites a stored article: through this program's sink.
  m_pDaBa->SetFrage([this](const std::string& text, unsigned type) { return Frage(text, type); });
}

CVELKApp::~CVELKApp() = default;

std::string CVELKApp::ChangeINI(const std::string& profileName) {
  const std::string path = plat::ProgramFolder() + "/" + profileName + "_qk.INI";
  plat::SetProfileFile(path);
  return path;
}

void CVELKApp::SetMeldungsSenken(MessageSink meldung, QuestionSink frage) {
  m_Meldung = std::move(meldung);
  m_Frage = std::move(frage);
}

void CVELKApp::Melde(const std::string& text, unsigned type) const { Tell(m_Meldung, text, type); }

bool CVELKApp::Frage(const std::string& text, unsigned type) const { return Ask(m_Frage, text, type); }

void CVELKApp::SetOrdner(const std::string& startOrdner, const std::string& datenbankOrdner) {
  m_strStartOrdner = startOrdner;
  m_strDatenbankOrdner = datenbankOrdner;
}

const std::string& CVELKApp::ArbeitsOrdner() const {
  // The database folder wins; the start folder serves until one is set.
  return m_strDatenbankOrdner.empty() ? m_strStartOrdner : m_strDatenbankOrdner;
}

std::string CVELKApp::Absolut(const std::string& pfad) const {
  const std::string& basis = ArbeitsOrdner();
  // With base "/db", "a/b.dat" becomes "/db/a/b.dat"; empty and absolute paths come back
  // unchanged.
  if (pfad.empty() || pfad.front() == '/' || basis.empty()) return pfad;
  return basis + "/" + pfad;
}

std::string CVELKApp::DatenOrdner() const {
  const std::string datPfad = plat::GetProfileString("Global", "DatPfad", "");
  std::string ordner = datPfad.empty() ? ArbeitsOrdner() : plat::NormalizePath(Absolut(plat::NormalizePath(datPfad)));
  // The result ends in one added "/" when needed, so callers can append a name; an empty folder
  // stays empty rather than becoming the root.
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner;
}

void CVELKApp::SetAnsicht(std::unique_ptr<CVelkAnsicht> ansicht) {
  // Null restores the default view, so m_pAnsicht is never empty.
  m_pAnsicht = ansicht ? std::move(ansicht) : std::make_unique<CVelkAnsicht>();
}

std::string CVELKApp::GetTempPathA() const {
  try {
    return plat::PrivateTempFolder() + "/";
  } catch (const std::exception&) {
    // An empty result means that no private folder could be had.
    return {};
  }
}

std::string CVELKApp::RTFinText(const std::string& rtf) const { return plat::rtf::RTFinText(rtf); }

namespace velk {

std::string PlainFileName(const std::string& path) {
  std::string name;
  for (unsigned char c : path) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) continue;
    name += static_cast<char>(c);
  }
  // Removing one ".." can join two dots into a new one ("....", ".../."), so repeat.
  for (std::string::size_type p; (p = name.find("..")) != std::string::npos;) name.erase(p, 2);
  if (name == ".") name.clear();
  return name;
}

}  // namespace velk
