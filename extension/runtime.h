// The rule runtime: the plain functions through which the converter and its article rules read
// tag text, write tags, convert numbers and texts, and reach the tender program's sections, lines
// and article database.
//
// Every number crosses as a double; whole-number arguments (section numbers, counts, flags) are
// truncated toward zero unless a function says it rounds (half away from zero). The first letter
// of a name tells its result: n a number, s a text, v nothing (out-values through references).
// Tag functions work on the library's one tag object; bridge and database functions use the
// pointers of SetPointers and do nothing (answer 0 or empty) while those are not set.
#pragma once

#include <string>

// --- tag access ---------------------------------------------------------------------------------
// Reads the next tag from `position` into the tag object; the position moves behind it.
// 1 when a tag was read, 0 at the end of the text (or at a malformed tag).
double nReadTag(const std::string& text, double& position);
void vTagName(std::string& name);  // upper case
double nIsEndTag();
// The option's text; `wert` stays as it was when the option is absent.
void vGetTagOption(const std::string& option, std::string& wert);
double nTestTagOption(const std::string& option);
double nGetTagNumOption(std::string option, double vorgabe);
void vResetTag();
std::string sGetTag();

// --- tag writing --------------------------------------------------------------------------------
void vGenerateTag(const std::string& name, double endTag);
void vAddTagOption(const std::string& text);
void vAddTagNumOption(const std::string& option, double wert);
void vAddTagStrOption(const std::string& option, const std::string& wert);

// --- numbers and texts --------------------------------------------------------------------------
double nABS(double x);
double nProgramType();  // 3: rules run in the tender program
double nStringLength(const std::string& text);
double nStr2Num(std::string text);  // "%lf" rules; 0 when not a number
// x formatted "%<width>.<decimals>lf" (width and decimals rounded first).
std::string sNum2Str(double x, double breite, double stellen);
// Characters start..end (both included, counted from 0); empty for a negative start, a start at or
// behind the end of the text, or an end below the start.
std::string sSubString(const std::string& text, double start, double ende);
void vProgramInfo(std::string& name, std::string& name2, double& version, double& unterversion);
// Half away from zero, the rounding of every count in the rules.
double nRunden(double x);
// A whole-number argument: truncated toward zero, saturated at the int range, 0 for NaN.
int nGanz(double x);

// --- section bridge -----------------------------------------------------------------------------
void vClearVELK();
void vVELKZeichnen();
void vVELKEinblenden(bool zeigen);
void vVELKAufbaudaten(bool fussKasten, bool innen, bool schacht, bool aufsatz, double anschlussart, bool versatz,
                      bool zweiteOeffnung, bool skizzeErlaubt, double wert1, double wert2);
double nGetAnzAbschnitt();
double nNewAbschnitt();
double nGetAnzArtikel(double nAbNr);
double nNewArtikel(double nAbNr);
double nGetAbschnDurchm(double nAbNr);
double nGetArtikelAnz(double nAbNr, const std::string& artNr);
void vProjektDaten(std::string projektNr, std::string bearbeiter, std::string datum, std::string eName1,
                   std::string eName2, std::string eStrasse, std::string ePlz, std::string eOrt, std::string eTel,
                   std::string eFax, std::string eHandy, std::string eEmail, std::string eUrl, std::string eAnrede,
                   std::string eAnsprech, std::string sName1, std::string sName2, std::string sStrasse,
                   std::string sPlz, std::string sOrt, std::string kdNr, std::string matchcode, std::string vertNr);
// Gives the section the system, its text, the diameter and the designation and refills it with
// every catalogue article of that system and diameter (quantity 0).
void vSetAbschnitt(double nAbNr, double nSysNr, double nDurchm, const std::string& text);
// System number, diameter and system text of the section; 0, 0 and empty without it.
void vGetAbschnitt(double nAbNr, double& nSysNr, double& nDurchm, std::string& text);
// Designation 1 (welche 1) or 2 (welche 2) of the first line with that article number.
void vSetArtBez(double nAbNr, const std::string& artNr, double welche, const std::string& text);

// --- article database ---------------------------------------------------------------------------
// The dimension of that name ("NL": useful length [mm]; "Zuordnung": the assignment number); 0
// when unknown.
double nGetMasz(const std::string& artNr, const std::string& name);
// List price in the first currency x quantity; 0 when the article is unknown.
double nGetArtikelPreis(const std::string& artNr, double menge);
// Adds the article with exactly that match code: to the line that has it, else as a new line.
void vArtikelByMatch(double nAbNr, const std::string& match, double menge);
// Adds the article with that number (quantity rounded): to the line that has it, else as a new
// line filled from the database. An unknown number leaves one empty line; an empty number adds
// nothing.
void vArtikelFromDB(double nAbNr, std::string artNr, double menge, double alternativ);

// --- trace writers (lines go nowhere) -----------------------------------------------------------
void vWrite(const std::string& text);
void vWriteN(const std::string& text, double n);
void vWriteNN(const std::string& text, double n1, double n2);
void vWriteNS(const std::string& text, double n, const std::string& s);
void vWriteS(const std::string& text, const std::string& s);
void vWriteSN(const std::string& text, const std::string& s, double n);
void vWriteSS(const std::string& text, const std::string& s1, const std::string& s2);
void vGetArtikel(double a, double b);
void vSetArtikel(double a, double b);

// True when SetPointers has given the runtime its database and application object.
bool bLaufzeitBereit();
