// The rule runtime's tag access and writing, its number and text functions and the trace writers.
#include <cmath>
#include <limits>

#include "extension/runtime.h"
#include "extension/velkqk.h"
#include "platform/text/text.h"
#include "tagtext/quarn_string.h"

namespace {

// Each tag function below works on this one parser, so the name and option getters answer for the
// tag that the last nReadTag or Reset left there. A rule has to take what it needs before it reads
// on.
CTagParser& Tag() { return CVelkqkApp::Get().m_Tag; }

// A whole number from a double: truncated toward zero, saturated at the int range (NaN gives 0).

}  // namespace

// --- tag access -----------------------------------------------------------------------------------

double nReadTag(const std::string& text, double& position) {
  // The fraction is dropped, so a position of 7.9 reads from index 7, and a negative one starts at
  // the beginning of the text.
  int pos = nGanz(position);
  if (pos < 0) pos = 0;
  // At or behind the end, and so for an empty text too, the parser is not called: it keeps its
  // last tag, and the caller's position stays as it was.
  if (pos >= static_cast<int>(text.size())) return 0.0;
  const bool gelesen = Tag().ReadTag(text, pos);
  // Written back even when no tag was read, as the whole number the parser left.
  position = pos;
  return gelesen ? 1.0 : 0.0;
}

void vTagName(std::string& name) { name = Tag().GetName(); }
double nIsEndTag() { return Tag().IsEndTag() ? 1.0 : 0.0; }
void vGetTagOption(const std::string& option, std::string& wert) { Tag().GetOption(option, wert); }
double nTestTagOption(const std::string& option) { return Tag().TestOption(option) ? 1.0 : 0.0; }
double nGetTagNumOption(std::string option, double vorgabe) { return Tag().GetNumOption(option, vorgabe); }
void vResetTag() { Tag().Reset(); }
std::string sGetTag() { return Tag().GetTagText(); }

// --- tag writing ----------------------------------------------------------------------------------

void vGenerateTag(const std::string& name, double endTag) { Tag().GenerateTag(name, nGanz(endTag) != 0); }
void vAddTagOption(const std::string& text) { Tag().AddOption(text); }
void vAddTagNumOption(const std::string& option, double wert) { Tag().AddNumOption(option, wert); }
void vAddTagStrOption(const std::string& option, const std::string& wert) { Tag().AddStrOption(option, wert); }

// --- numbers and texts ----------------------------------------------------------------------------

double nABS(double x) { return std::fabs(x); }
double nProgramType() { return 3.0; }
// Counts bytes, the same unit in which sSubString takes its positions.
double nStringLength(const std::string& text) { return static_cast<double>(text.size()); }

// A text that ScanTagNumber refuses gives 0, so the caller cannot tell it from a real zero.
double nStr2Num(std::string text) {
  double wert = 0.0;
  return ScanTagNumber(text, wert) ? wert : 0.0;
}

int nGanz(double x) {
  // NaN fails both comparisons below and would reach the cast, so it is sorted out first.
  if (std::isnan(x)) return 0;
  // The limits are tested before the cast, because converting a double outside the int range is
  // undefined. For example, 3e9 gives 2147483647.
  if (x >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (x <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

double nRunden(double x) { return static_cast<double>(velk::round(x)); }

std::string sNum2Str(double x, double breite, double stellen) {
  // Field width and decimals are held to what a number can use, so a stray argument cannot ask
  // for a text of gigabytes.
  int b = velk::round(breite);
  int s = velk::round(stellen);
  b = b < 0 ? 0 : (b > 64 ? 64 : b);
  s = s < 0 ? 0 : (s > 20 ? 20 : s);
  // The width is a minimum that pads on the left and cuts nothing: 3.14159 with width 8 and 2
  // decimals gives four spaces and "3.14".
  return plat::Format("%*.*f", b, s, x);
}

// Both positions count from 0 and both ends belong to the result: "ABCDE" from 1 to 3 gives "BCD",
// and equal positions give one character.
std::string sSubString(const std::string& text, double start, double ende) {
  const double anfang = nRunden(start);
  const double laenge = static_cast<double>(text.size());
  // A start outside the text or an end before the start gives an empty text, while an end behind
  // the text is merely cut off there by the loop.
  if (anfang < 0.0 || anfang >= laenge || ende < anfang) return {};
  std::string teil;
  for (double i = anfang; i <= ende && i < laenge; i += 1.0) teil += text[static_cast<std::size_t>(i)];
  return teil;
}

void vProgramInfo(std::string& name, std::string& name2, double& version, double& unterversion) {
  name = "VELK";
  name2 = "VELK";
  version = 1.0;
  unterversion = 0.0;
}

// --- trace writers: the lines go nowhere ------------------------------------------------------------

void vWrite(const std::string&) {}
void vWriteN(const std::string&, double) {}
void vWriteNN(const std::string&, double, double) {}
void vWriteNS(const std::string&, double, const std::string&) {}
void vWriteS(const std::string&, const std::string&) {}
void vWriteSN(const std::string&, const std::string&, double) {}
void vWriteSS(const std::string&, const std::string&, const std::string&) {}
void vGetArtikel(double, double) {}
void vSetArtikel(double, double) {}
