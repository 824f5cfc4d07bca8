/*
 * Turns the program's arguments into plain values in two independent readings. ParseCommandLine
 * sorts the single arguments and feeds switches and plain ones to ParseParam, which keeps state
 * from one call to the next, so order matters. CommandLineText joins the same arguments into one
 * text, from which AuswertenKommandoZeile reads the job tag by tag. Two helpers check a file name
 * and normalise a folder.
 */
#include "app/command_line.h"

#include <cctype>

#include "tagtext/tag_parser.h"

namespace {

bool IstTagArgument(std::string_view arg) {
  // The view is a copy, so skipping the quote here leaves the caller's argument unchanged.
  if (!arg.empty() && arg.front() == '"') arg.remove_prefix(1);
  return !arg.empty() && arg.front() == '<';
}

// "/p", "-pt", "/CDSTART": a switch is letters only, so an absolute path is never taken for one.
bool IstSchalter(std::string_view arg) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return false;
  for (char c : arg.substr(1))
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
  // Equal length is also what keeps b[i] in range below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void CCmdLineInfo::ParseParam(const std::string& param, bool flag, bool /*last*/) {
  if (flag) {
    if (param == "CDSTART") {
      m_nCDStart = 0;
    } else if (GleichOhneFall(param, "p")) {
      m_nShellCommand = ShellCommand::FilePrint;
    } else if (GleichOhneFall(param, "pt")) {
      m_nShellCommand = ShellCommand::FilePrintTo;
      m_nPrintToRest = 3;
    }
    // The framework's other switches (dde, Automation, Embedding) mean nothing here.
    return;
  }
  // The document comes first: for "/pt Haus.jx1 P D L" the name is still empty at Haus.jx1, so it
  // falls through to the file name and the count stays 3; then P (3) is the printer, D (2) the
  // driver and L (1) the port.
  if (m_nPrintToRest > 0 && !m_strFileName.empty()) {
    std::string* ziel = m_nPrintToRest == 3   ? &m_strPrinterName
                        : m_nPrintToRest == 2 ? &m_strDriverName
                                              : &m_strPortName;
    *ziel = param;
    --m_nPrintToRest;
    return;
  }
  if (m_strFileName.empty()) {
    m_strFileName = param;
    // Only the default is replaced, so a print switch given before the document keeps its command.
    if (m_nShellCommand == ShellCommand::FileNew) m_nShellCommand = ShellCommand::FileOpen;
  }
}

void ParseCommandLine(const std::vector<std::string>& args, CCmdLineInfo& info) {
  // Same prefix test as in AuswertenKommandoZeile; the two must agree on what counts as automatic.
  // Switches are still passed on in that case, only plain arguments are held back.
  const bool auto_ = !args.empty() && args.front().rfind("AUTO", 0) == 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool last = i + 1 == args.size();
    const bool flag = IstSchalter(a);
    if (flag) {
      info.ParseParam(a.substr(1), true, last);
    } else if (!auto_ && !IstTagArgument(a)) {
      info.ParseParam(a, false, last);
    }
  }
}

std::string CommandLineText(const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text += ' ';
    text += args[i];
  }
  return text;
}

bool IstEinfacherDateiname(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Read as unsigned char so that bytes from 0x80 up, as in UTF-8 umlauts, don't turn negative and
  // fail the control character test.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

std::string OrdnerMitTrenner(std::string_view pfad) {
  std::string s(pfad);
  for (char& c : s)
    if (c == '\\') c = '/';
  // back() below needs at least one character. Only separators at the end are reduced: "D:\a\\"
  // becomes "D:/a//" and then "D:/a/".
  if (s.empty()) return s;
  while (s.size() > 1 && s.back() == '/' && s[s.size() - 2] == '/') s.pop_back();
  if (s.back() != '/') s += '/';
  return s;
}

void AuswertenKommandoZeile(std::string_view text, CKommandoAuftrag& a) {
  if (text.empty()) return;
  if (text.rfind("AUTO", 0) == 0) {
    a.m_bAuto = true;
    return;
  }
  // Only the quote that callers put around the tag text is skipped, so an unquoted line keeps
  // its first tag.
  if (text.front() == '"') text.remove_prefix(1);

  CTagParser tag;
  int pos = 0;
  // Results add up over the tags: where two modes fill the same field, such as m_strDatei or
  // m_nFenster, the later tag wins.
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag()) break;
    const std::string name = tag.GetName();
    std::string wert;
    if (name == "ZENTHOR") {
      a.m_bZenthor = true;
    } else if (name == "PRINT") {
      a.m_bPrint = true;
      a.m_bAuto = true;
      a.m_nFenster = CKommandoAuftrag::Fenster::Versteckt;
      tag.GetOption("PROJEKT", a.m_strProjekt);
      tag.GetOption("DATEI", a.m_strDatei);
      tag.GetOption("FORMAT", a.m_strFormat);
    } else if (name == "BERECHNUNG") {
      a.m_bDateiLaden = true;
      a.m_bAuto = true;
      tag.GetOption("DATEI", a.m_strDatei);
    } else if (name == "PLIMO") {
      a.m_bPlimo = true;
      a.m_bAuto = true;
      // Without the option the path stays as it was.
      if (tag.GetOption("DATENPFAD", wert)) a.m_strDatenPfad = OrdnerMitTrenner(wert);
      a.m_nAnlagenId = tag.GetIntOption("ABGASANLAGENID", 0);
      a.m_nBerechnungId = tag.GetIntOption("BERECHNUNGID", 0);
    } else if (name == "ZARVWEB") {
      a.m_bZarvWeb = true;
      a.m_bAuto = true;
      a.m_nFenster = CKommandoAuftrag::Fenster::Normal;
      tag.GetOption("PROJEKTID", a.m_strProjekt);
    } else if (name == "QERMAND") {
      a.m_nPartner = 1;
      a.m_bAuto = true;
      tag.GetOption("IN", a.m_strInDatei);
      tag.GetOption("OUT", a.m_strOutDatei);
      a.m_nDebug = tag.GetIntOption("DEBUG", 0);
      a.m_nFenster = a.m_nDebug != 0 ? CKommandoAuftrag::Fenster::Normal : CKommandoAuftrag::Fenster::Versteckt;
    }
  }
  // NoTag is the ordinary end of the text. After a real error, the values from tags read before it
  // stay set, so m_bTagFehler has to be looked at as well as the modes.
  if (tag.GetError() != TagError::None && tag.GetError() != TagError::NoTag) {
    a.m_bTagFehler = true;
    a.m_strTagFehler = std::string(TagErrorText(tag.GetError())) + " at position " + std::to_string(tag.GetErrorPos());
  }
}
