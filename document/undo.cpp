// Undo and redo of whole document states.
//
// Entries are the stored bytes of a document: the file layout already describes the complete
// calculation content, bytes cannot share pointers with the live document, and they cost far less
// than a second set of module objects. Taking an entry back goes through the same content copy as
// CopyFrom, so undo leaves the project, the remark and the program presets as the user left them.
#include "calc/document_query.h"
#include "document/calc_document.h"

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

void CZenthorDoc::ErneuereKopie() { m_strKopie = SpeichereBytes(); }

void CZenthorDoc::PushKopieAufUndo() {
  // A new calculation keeps the redo list: redo still returns to the state undo left.
  if (m_nUndoTiefe <= 0 || m_strKopie.empty()) return;
  m_undo.push_back(m_strKopie);
  while (static_cast<int>(m_undo.size()) > m_nUndoTiefe) m_undo.pop_front();
}

std::unique_ptr<CZenthorDoc> CZenthorDoc::GetKopie() const {
  if (m_strKopie.empty()) return nullptr;
  auto kopie = std::make_unique<CZenthorDoc>(Art::Kopie);
  kopie->LadeBytes(m_strKopie, "snapshot");
  return kopie;
}

namespace {

// Moves one step between the two lists: the current state goes to `ziel`, the last entry of
// `quelle` becomes the document's content.
bool Schritt(std::deque<std::string>& quelle, std::deque<std::string>& ziel, int tiefe,
             const std::function<void(const std::string&)>& uebernehme, const std::function<std::string()>& jetzt) {
  if (quelle.empty()) return false;
  std::string eintrag = std::move(quelle.back());
  quelle.pop_back();
  ziel.push_back(jetzt());
  while (static_cast<int>(ziel.size()) > tiefe) ziel.pop_front();
  uebernehme(eintrag);
  return true;
}

}  // namespace

bool CZenthorDoc::UndoSchritt(bool rueckwaerts) {
  std::deque<std::string>& von = rueckwaerts ? m_undo : m_redo;
  std::deque<std::string>& nach = rueckwaerts ? m_redo : m_undo;
  const char* name = rueckwaerts ? "undo" : "redo";
  const bool ok = Schritt(
      von, nach, m_nUndoTiefe, [this, name](const std::string& b) { UebernehmeInhalt(b, name); },
      [this] { return SpeichereBytes(); });
  if (!ok) return false;
  ErneuereKopie();
  m_nAuswahlAnsicht = -1;
  LadeBrennstoffe();
  // The restored state keeps the calculated mark it had; the document differs from its file.
  m_bModified = true;
  SetBerechnet(m_bBerechnet);
  return true;
}

bool CZenthorDoc::Undo() { return UndoSchritt(true); }

bool CZenthorDoc::Redo() { return UndoSchritt(false); }
