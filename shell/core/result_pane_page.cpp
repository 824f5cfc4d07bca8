/*
 * Merges result rows into a fixed XHTML template and turns its style sheet into plain attributes.
 * BaueSeite cuts the style text out of the template, LiesStilvorlage parses it into a map by
 * selector, the rows go into the template's body, and SchreibeStileAus rewrites the joined body in
 * one pass from left to right. The rows must be in place before that pass, because their classes
 * are resolved there too. The only lasting state is the constant template.
 */
#include "shell/core/result_pane_page.h"
#include "platform/text/text.h"

#include <cctype>
#include <utility>

namespace ergebnisseite {

namespace {

// BaueSeite finds its places here by text search: the style element, the body element and the
// first closing div tag after the body starts. A further div closed ahead of that one would
// receive the rows instead. The class names form the contract with the markup of the rows.
constexpr const char* kVorlage =
    R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title>TITEL HIER</title>
<style type="text/css">
html, body { margin: 0px; padding: 0px; font-family: Arial, Helvetica, sans-serif; font-size: 13px; background-color: #999999; }
table { background-color: #ffffff; width: 100%; margin-bottom: 3px; }
td { background-color: #e4e4e4; padding: 1px; }
.kopfzeile { background-color: #cacaca; font-weight: bold; }
.erfuellt { background-color: #2d7100; color: #FFFFFF; text-align: center; width: 80px; }
.OK { background-color: #2d7100; color: #FFFFFF; text-align: right; width: 80px; }
.nichterfuellt { background-color: #c70000; color: #FFFFFF; text-align: center; width: 80px; }
.NOK { background-color: #c70000; color: #FFFFFF; text-align: right; width: 80px; }
.NOKINFO { background-color: #c70000; color: #FFFFFF; text-align: center; }
.std { text-align: right; width: 80px; }
</style>
</head>
<body>
<!-- the result rows of the chimney top are put into the div below -->
<div style="margin: 3px;"></div>
</body>
</html>
)";

// Position of `muster` in `text` from `ab` on, without regard to letter case.
std::size_t FindeOhneFall(std::string_view text, std::string_view muster, std::size_t ab = 0) {
  if (muster.empty() || text.size() < muster.size()) return std::string_view::npos;
  for (std::size_t i = ab; i + muster.size() <= text.size(); ++i) {
    bool gleich = true;
    // Stops at the first differing character. The casts matter because tolower is undefined for
    // negative values, which UTF-8 bytes can have where char is signed.
    for (std::size_t k = 0; k < muster.size() && gleich; ++k)
      gleich =
          std::tolower(static_cast<unsigned char>(text[i + k])) == std::tolower(static_cast<unsigned char>(muster[k]));
    if (gleich) return i;
  }
  return std::string_view::npos;
}

// Declarations "a: b; c: d" of a rule set or a style attribute.
void LiesDeklarationen(std::string_view text, Regeln& regeln) {
  // Adds to `regeln` without clearing it, so callers can lay several sources over each other and
  // the last one wins. A final declaration needs no semicolon: `ende` becomes the text's length
  // and the loop ends after it.
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find(';', pos);
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view decl = text.substr(pos, ende - pos);
    // Only the first colon separates name and value, so a value may contain colons itself. A piece
    // without a colon is skipped.
    const std::size_t doppel = decl.find(':');
    if (doppel != std::string_view::npos) {
      const std::string name = plat::ToLower(plat::Trim(decl.substr(0, doppel)));
      const std::string wert = plat::Trim(decl.substr(doppel + 1));
      if (!name.empty()) regeln[name] = wert;
    }
    pos = ende + 1;
  }
}

struct Attribut {
  std::string name;  // lower case
  std::string wert;
};

struct Tag {
  std::string name;  // lower case
  // Kept in source order, which SchreibeStileAus relies on when it applies classes and writes the
  // attributes back.
  std::vector<Attribut> attribute;
  bool selbstschliessend = false;
};

// Parses the inside of an opening tag ("td colspan=\"2\" class=\"x\"").
Tag LiesTag(std::string_view innen) {
  Tag tag;
  std::size_t i = 0;
  while (i < innen.size() && !std::isspace(static_cast<unsigned char>(innen[i])) && innen[i] != '/') ++i;
  tag.name = plat::ToLower(innen.substr(0, i));
  while (i < innen.size()) {
    while (i < innen.size() && std::isspace(static_cast<unsigned char>(innen[i]))) ++i;
    if (i >= innen.size()) break;
    // A slash outside a value marks the tag as self-closing wherever it stands, so "br/" and "br
    // /" give the same result.
    if (innen[i] == '/') {
      tag.selbstschliessend = true;
      ++i;
      continue;
    }
    // With a stray "=" here the name is empty. The branch below still consumes the sign, so the
    // loop moves on, and the value is dropped at the end.
    std::size_t a = i;
    while (i < innen.size() && innen[i] != '=' && !std::isspace(static_cast<unsigned char>(innen[i])) &&
           innen[i] != '/')
      ++i;
    Attribut attr{plat::ToLower(innen.substr(a, i - a)), {}};
    while (i < innen.size() && std::isspace(static_cast<unsigned char>(innen[i]))) ++i;
    // An attribute without "=" keeps an empty value: "nowrap" is later written as nowrap="".
    if (i < innen.size() && innen[i] == '=') {
      ++i;
      while (i < innen.size() && std::isspace(static_cast<unsigned char>(innen[i]))) ++i;
      if (i < innen.size() && (innen[i] == '"' || innen[i] == '\'')) {
        const char q = innen[i++];
        const std::size_t e = innen.find(q, i);
        // Without a closing quote the value takes the rest of the tag, and there is then no quote
        // to step over.
        const std::size_t stop = e == std::string_view::npos ? innen.size() : e;
        attr.wert = std::string(innen.substr(i, stop - i));
        i = stop == innen.size() ? stop : stop + 1;
      } else {
        // An unquoted value ends only at white space, so slashes inside it, as in a path, stay
        // part of it.
        a = i;
        while (i < innen.size() && !std::isspace(static_cast<unsigned char>(innen[i]))) ++i;
        attr.wert = std::string(innen.substr(a, i - a));
      }
    }
    if (!attr.name.empty()) tag.attribute.push_back(std::move(attr));
  }
  return tag;
}

// Attribute values are written in double quotes; a quote inside becomes an entity.
std::string Maskiere(std::string_view wert) {
  // Needed because a value read from single quotes may contain double quotes. Ampersands are left
  // alone, so entities already in the source are not escaped twice.
  std::string r;
  for (char c : wert) {
    if (c == '"')
      r += "&quot;";
    else
      r += c;
  }
  return r;
}

// "80px" -> "80", "100%" stays; anything else is dropped (empty).
std::string BreiteAlsAttribut(std::string_view wert) {
  // Traced: " 80PX " is trimmed and lowered to "80px", then cut to "80". "100%" has three digits
  // followed by a final "%" and stays. "2em" and "auto" give an empty string, which `setze`
  // ignores, so the tag gets no width.
  std::string w = plat::ToLower(plat::Trim(wert));
  if (w.size() > 2 && w.compare(w.size() - 2, 2, "px") == 0) w.resize(w.size() - 2);
  if (w.empty()) return {};
  std::size_t ziffern = 0;
  while (ziffern < w.size() && (std::isdigit(static_cast<unsigned char>(w[ziffern])) || w[ziffern] == '.')) ++ziffern;
  if (ziffern == 0) return {};
  if (ziffern == w.size() || (ziffern + 1 == w.size() && w.back() == '%')) return w;
  return {};
}

bool IstZelle(const std::string& name) { return name == "td" || name == "th"; }
// Elements that receive bgcolor. A background on another element, such as a div, is lost, since
// class and style attributes are dropped.
bool NimmtHintergrund(const std::string& name) {
  return name == "body" || name == "table" || name == "tr" || IstZelle(name);
}

// An open element whose content was wrapped: the closers to put before its end tag.
struct Offen {
  std::string name;
  // Innermost first, ready to be appended as it stands; empty when nothing was wrapped.
  std::string schliesser;
};

}  // namespace

const std::string& SeitenVorlage() {
  // Built once at the first call; the returned reference stays valid until the program ends.
  static const std::string vorlage = kVorlage;
  return vorlage;
}

std::map<std::string, Regeln> LiesStilvorlage(std::string_view css) {
  std::string text(css);
  // Comments go first, so that braces inside them do not count.
  for (std::size_t p = text.find("/*"); p != std::string::npos; p = text.find("/*", p)) {
    // The search starts behind the opening mark, so its asterisk cannot also serve as the closing
    // one. An unclosed comment removes the rest of the sheet.
    const std::size_t e = text.find("*/", p + 2);
    text.erase(p, e == std::string::npos ? std::string::npos : e + 2 - p);
  }
  std::map<std::string, Regeln> stile;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t auf = text.find('{', pos);
    if (auf == std::string::npos) break;
    // A missing closing brace lets the body run to the end of the text, and the loop stops after
    // that rule set.
    const std::size_t zu = text.find('}', auf);
    const std::string_view selektoren = std::string_view(text).substr(pos, auf - pos);
    const std::string_view rumpf =
        std::string_view(text).substr(auf + 1, (zu == std::string::npos ? text.size() : zu) - auf - 1);
    Regeln regeln;
    LiesDeklarationen(rumpf, regeln);
    std::size_t s = 0;
    while (s <= selektoren.size()) {
      std::size_t komma = selektoren.find(',', s);
      if (komma == std::string_view::npos) komma = selektoren.size();
      // A combined selector such as "table td" becomes a single key, which the lookups by tag name
      // or class name do not hit.
      std::string sel = plat::Trim(selektoren.substr(s, komma - s));
      // Element names are case-blind, class names are not.
      if (!sel.empty() && sel[0] != '.') sel = plat::ToLower(sel);
      if (!sel.empty())
        for (const auto& [k, v] : regeln) stile[sel][k] = v;
      s = komma + 1;
    }
    if (zu == std::string::npos) break;
    pos = zu + 1;
  }
  return stile;
}

std::string SchreibeStileAus(std::string_view html, const std::map<std::string, Regeln>& stile) {
  // Text, comments and closing tags are copied as they are, while opening tags are rebuilt in
  // lower case. `offen` is a stack of open elements with the closers still owed for them.
  std::string aus;
  aus.reserve(html.size() * 2);
  std::vector<Offen> offen;
  std::size_t pos = 0;
  while (pos < html.size()) {
    const std::size_t lt = html.find('<', pos);
    if (lt == std::string_view::npos) {
      aus.append(html.substr(pos));
      break;
    }
    aus.append(html.substr(pos, lt - pos));
    // Copied whole, so that tags or ">" signs inside a comment are not parsed.
    if (html.compare(lt, 4, "<!--") == 0) {
      const std::size_t e = html.find("-->", lt + 4);
      const std::size_t stop = e == std::string_view::npos ? html.size() : e + 3;
      aus.append(html.substr(lt, stop - lt));
      pos = stop;
      continue;
    }
    // The first ">" ends the tag, even within quotes, so attribute values must not contain a bare
    // one.
    const std::size_t gt = html.find('>', lt);
    if (gt == std::string_view::npos) {
      aus.append(html.substr(lt));
      break;
    }
    const std::string_view innen = html.substr(lt + 1, gt - lt - 1);
    pos = gt + 1;
    if (!innen.empty() && innen[0] == '/') {
      const std::string name = plat::ToLower(plat::Trim(innen.substr(1)));
      // Close the wrapped content of this element (and of any element left open inside it).
      for (std::size_t k = offen.size(); k-- > 0;) {
        // Searched from the innermost element outwards. A closing tag without an entry, such as
        // that of a div, is just copied.
        if (offen[k].name != name) continue;
        for (std::size_t j = offen.size(); j-- > k;) aus += offen[j].schliesser;
        offen.resize(k);
        break;
      }
      aus += '<';
      aus.append(innen);
      aus += '>';
      continue;
    }
    if (innen.empty() || innen[0] == '!' || innen[0] == '?') {
      aus += '<';
      aus.append(innen);
      aus += '>';
      continue;
    }
    Tag tag = LiesTag(innen);
    Regeln regeln;
    // Later calls override earlier ones: the element first, then its classes in the order the
    // attribute lists them, then the inline style. A td of class "erfuellt" starts with background
    // #e4e4e4, has it replaced by #2d7100, and ends with bgcolor="#2d7100" align="center"
    // width="80".
    auto nimm = [&](const std::string& selektor) {
      const auto it = stile.find(selektor);
      if (it != stile.end())
        for (const auto& [k, v] : it->second) regeln[k] = v;
    };
    nimm(tag.name);
    std::vector<Attribut> behalten;
    std::string inline_stil;
    for (Attribut& a : tag.attribute) {
      if (a.name == "class") {
        std::size_t s = 0;
        while (s < a.wert.size()) {
          std::size_t e = a.wert.find(' ', s);
          if (e == std::string::npos) e = a.wert.size();
          if (e > s) nimm("." + a.wert.substr(s, e - s));
          s = e + 1;
        }
      } else if (a.name == "style") {
        // Only remembered here and applied after the loop, so that it wins even when it stands
        // before the class attribute.
        inline_stil = a.wert;
      } else {
        behalten.push_back(std::move(a));
      }
    }
    LiesDeklarationen(inline_stil, regeln);
    auto hat = [&](const char* name) {
      for (const Attribut& a : behalten)
        if (a.name == name) return true;
      return false;
    };
    // Replaces an existing attribute in place, because appending would write the same name twice.
    auto setze = [&](const char* name, const std::string& wert) {
      if (wert.empty()) return;
      for (Attribut& a : behalten)
        if (a.name == name) {
          a.wert = wert;
          return;
        }
      behalten.push_back({name, wert});
    };
    if (NimmtHintergrund(tag.name) && regeln.count("background-color")) setze("bgcolor", regeln["background-color"]);
    if ((IstZelle(tag.name) || tag.name == "div" || tag.name == "p") && regeln.count("text-align"))
      setze("align", plat::ToLower(regeln["text-align"]));
    // Unlike bgcolor and align, a width attribute already on the tag wins over the style.
    if ((IstZelle(tag.name) || tag.name == "table") && regeln.count("width") && !hat("width"))
      setze("width", BreiteAlsAttribut(regeln["width"]));

    aus += '<';
    aus += tag.name;
    for (const Attribut& a : behalten) {
      aus += ' ';
      aus += a.name;
      aus += "=\"";
      aus += Maskiere(a.wert);
      aus += '"';
    }
    if (tag.selbstschliessend) aus += " /";
    aus += '>';

    // Font face, colour and weight apply to the content: cells and the body get them wrapped.
    if ((IstZelle(tag.name) || tag.name == "body") && !tag.selbstschliessend) {
      // Each closer is put in front of the earlier ones, so the closers mirror the openers: face,
      // colour, bold opens; bold, colour, face closes.
      std::string oeffner, schliesser;
      if (tag.name == "body" && regeln.count("font-family")) {
        oeffner += "<font face=\"" + Maskiere(regeln["font-family"]) + "\">";
        schliesser = "</font>" + schliesser;
      }
      if (regeln.count("color")) {
        oeffner += "<font color=\"" + Maskiere(regeln["color"]) + "\">";
        schliesser = "</font>" + schliesser;
      }
      // Only the word "bold" counts; a numeric weight such as 700 has no effect.
      if (regeln.count("font-weight") && plat::ToLower(regeln["font-weight"]) == "bold") {
        oeffner += "<b>";
        schliesser = "</b>" + schliesser;
      }
      aus += oeffner;
      // Pushed even when nothing was wrapped. Otherwise the end tag of an inner cell would match
      // an outer cell and close that one's font too early.
      offen.push_back({tag.name, schliesser});
    } else if (IstZelle(tag.name) || tag.name == "body" || tag.name == "tr" || tag.name == "table") {
      // Rows and tables owe no closers, but their entry lets their end tag close the cells left
      // open inside them.
      offen.push_back({tag.name, {}});
    }
  }
  // Elements still open at the end of the input get their font and bold closers, but no end tags
  // of their own.
  for (std::size_t j = offen.size(); j-- > 0;) aus += offen[j].schliesser;
  return aus;
}

std::string BaueSeite(std::string_view zeilen) {
  const std::string& vorlage = SeitenVorlage();
  std::string stilText;
  const std::size_t stilAuf = FindeOhneFall(vorlage, "<style");
  if (stilAuf != std::string::npos) {
    const std::size_t rumpf = vorlage.find('>', stilAuf);
    const std::size_t stilZu = FindeOhneFall(vorlage, "</style>", rumpf);
    if (rumpf != std::string::npos && stilZu != std::string::npos)
      stilText = vorlage.substr(rumpf + 1, stilZu - rumpf - 1);
  }
  const auto stile = LiesStilvorlage(stilText);

  // The body of the template with the rows in its (empty) div: always from the template, so that
  // rows of an earlier refresh can never survive.
  const std::size_t bodyAuf = FindeOhneFall(vorlage, "<body");
  const std::size_t bodyZu = FindeOhneFall(vorlage, "</body>");
  // The 7 is the length of the closing body tag, which is kept. The template must contain both
  // body tags.
  std::string koerper = vorlage.substr(bodyAuf, bodyZu + 7 - bodyAuf);
  const std::size_t divZu = FindeOhneFall(koerper, "</div>");
  // `zeilen` goes in as markup without escaping, so the caller must supply finished HTML.
  koerper.insert(divZu, zeilen);

  std::string seite = "<html><head><title>TITEL HIER</title></head>\n";
  seite += SchreibeStileAus(koerper, stile);
  seite += "\n</html>\n";
  return seite;
}

}  // namespace ergebnisseite
