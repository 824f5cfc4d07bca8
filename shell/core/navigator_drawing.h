// The installation schematic (the navigator) drawn on a report canvas, and the arithmetic that
// turns a window point into a navigator point.
//
// One drawing serves the main view, the small navigator of the input pages and the report, so it
// is written against the canvas of the report layer: the view hands it a canvas on its own
// surface, the report one on the page. Navigator units are a square of 1250 (single occupancy,
// y up) or E (multiple occupancy, y down) units stretched over the target rectangle. The layout
// state of one drawing lives in a context object of that drawing, never in process-wide values,
// so two documents draw side by side.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/structure_building.h"
#include "platform/report/canvas.h"

class CZenthorDoc;

namespace nav {

namespace rep = plat::report;

// Logical extent of the single-occupancy schematic in both directions [navigator units].
inline constexpr int kAusdehnung = 1250;

// Who draws: the main view shows no caption and no selection frame of a multiple occupancy; the
// navigator of an input page shows the caption "Navigator".
enum class Ort { Hauptansicht, Eingabeseite };

struct NavPunkt {
  int x = 0;  // [navigator units]
  int y = 0;  // [navigator units]
  bool operator==(const NavPunkt&) const = default;
};

// The lines a text box shows of `text` on the canvas: "\r\n" or "\n" ends a line, a tab advances
// to the next stop of eight average character widths, and with `umbruch` words move on to the
// next line when a line would grow wider than `breite` [canvas units].
std::vector<std::string> TextZeilen(rep::Canvas& c, std::string_view text, double breite, bool umbruch);

// The face of the large "Navigator" caption for the language code of [Global] "SprachKZ": one
// that has Cyrillic letters for "RUS", else the schematic's "Arial".
std::string UeberschriftSchriftart(std::string_view sprachKz);
// Sets the canvas up for the "Navigator" caption of an input page (its face at `hoehe` canvas
// units, black) and gives its text.
std::string NavigatorUeberschrift(rep::Canvas& canvas, double hoehe);

// The extent E of a multiple occupancy: 1250 up to five occupancies, 250 per occupancy beyond.
int AusdehnungMehrfach(int belegungen);

// A client point of a host window in navigator units. None for a window without area, whose
// mapping would divide by zero.
std::optional<NavPunkt> ClientToNavPoint(int breite, int hoehe, int x, int y);
std::optional<NavPunkt> ClientToNavPointMulti(int ausdehnung, int breite, int hoehe, int x, int y);

// Single occupancy into the client area of a window (`breite` × `hoehe` pixels of the canvas,
// origin top-left). Sets the nodes' hit rectangles. Nothing for a window without area or a tree
// without chimney section.
void DrawOnView(CNavigate& wurzel, CZenthorDoc& doc, rep::Canvas& canvas, int breite, int hoehe, Ort ort,
                int anzeigeModus = 0);
// Single occupancy with its value table into a report rectangle (y down, logical units).
void RenderToPrinter(CNavigate& wurzel, CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect,
                     int anzeigeModus = 0);

// Multiple occupancy into the client area of a window; records the markers in the head node.
// `fenster` identifies the host for the selection frame (the head node's no-highlight window).
void DrawOnViewMulti(CNavigate& kopf, CZenthorDoc& doc, rep::Canvas& canvas, int breite, int hoehe, Ort ort,
                     const void* fenster = nullptr);
// The occupancy sketch of the report into a rectangle (y down, logical units).
void RenderSchematic(CNavigate& kopf, CZenthorDoc& doc, rep::Canvas& canvas, const rep::Rect& rect);

// The marker texts that stand for the schematic in the report variable of the metafile picture.
void RenderNavigatorMetafile(rep::Canvas& canvas, const rep::Rect& rect);

// Status-bar prompt of a node: its prompt text and index; the chimney top with a fitted fan
// prompts for the fan.
std::string Prompt(const CNavigate& knoten, bool saugerEingebaut);
// Status-bar prompt of a marker: its prompt text and " (Belegung o.p)".
std::string Prompt(const CNavPosM& marker);
// The kind a click on the node opens: the node's kind, or the fan's for the chimney top with a
// fitted fan.
int KlickTyp(const CNavigate& knoten, bool saugerEingebaut);
// Whether the document's flue-gas fan is fitted (switched on and entered).
bool SaugerEingebaut(const CZenthorDoc& doc);

// Registers the schematic drawers of the report ("FunktionSkizze", "FunktionSkizzeMF",
// "SkizzeMETA"); every run of the program calls it at start-up, with or without windows.
void RegistriereReportZeichner();

}  // namespace nav
