// The model of the layout designer: a form's objects listed, hit and moved or resized on the
// page, their texts, conditions and fonts edited, and the form saved through the form writer.
//
// The designer window draws the page and turns mouse and keyboard into these calls; everything
// it changes lives here, so the editing rules are tested without a window. Nothing reaches the
// file before Save, so leaving the designer without saving leaves the form as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/report/form.h"
#include "platform/report/report.h"

namespace plat::report {

class FormDesigner {
 public:
  // The smallest width and height an object can be resized to [mm].
  static constexpr double kMinSizeMm = 1.0;

  // Loads the form; throws FormError when it is missing or broken.
  explicit FormDesigner(std::string formPath);

  const Form& GetForm() const { return form_; }
  const std::string& Path() const { return path_; }
  bool Modified() const { return modified_; }

  // One line per object for the object list: its kind and name ("Text Kopf"), or its kind and
  // number when it has no name ("Linie 3").
  std::vector<std::string> ObjectLabels() const;
  int ObjectCount() const { return static_cast<int>(form_.objects.size()); }
  const FormObject& Object(int index) const;

  // The object under the point [mm] (the last drawn, i.e. topmost, first); -1 when none. Lines
  // are hit within `toleranceMm` of their path.
  int HitTest(double xMm, double yMm, double toleranceMm = 1.0) const;

  // Where a drag on an object starts: one of its corners or edges resizes, its inside moves.
  enum class Grip { None, Move, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
  Grip GripAt(int index, double xMm, double yMm, double toleranceMm = 1.0) const;

  // Moves the object by (dx, dy) [mm]; it is kept on the page.
  bool Move(int index, double dxMm, double dyMm);
  // Drags the grip by (dx, dy) [mm]; width and height stay at least kMinSizeMm (lines may have
  // any direction and only move their end points).
  bool Resize(int index, Grip grip, double dxMm, double dyMm);

  // Replaces the text lines of a text object (one template per paragraph). false with the reason
  // in `error` when a template does not parse or the object is no text.
  bool SetText(int index, const std::vector<std::string>& lines, std::string* error = nullptr);
  // Sets the printing condition (empty: always). false with the reason when it does not parse.
  bool SetCondition(int index, const std::string& condition, std::string* error = nullptr);
  // Chooses a defined font for a text object (empty: "Default"). false for an unknown font.
  bool SetObjectFont(int index, const std::string& fontName);
  // Changes or adds a font definition. false for an empty name or face or a size outside 1..200.
  bool SetFont(const FormFont& font);

  // The job's variables and fields with their samples, as the designer lists them.
  void SetDefinitions(std::vector<Definition> variables, std::vector<Definition> fields);
  const std::vector<Definition>& Variables() const { return variables_; }
  const std::vector<Definition>& Fields() const { return fields_; }
  // One line per definition for the designer's list, variables first: "PrNr = 4711", a field as
  // "[Feld] Wert1 = Wert1", a picture without a file as "SkizzeMETA = (Bild)".
  std::vector<std::string> DefinitionLabels() const;

  // Writes the form through the form writer (atomically). false with the reason in `error`.
  bool Save(std::string* error = nullptr);

 private:
  FormObject* Editable(int index);

  std::string path_;
  Form form_;
  bool modified_ = false;
  std::vector<Definition> variables_;
  std::vector<Definition> fields_;
};

}  // namespace plat::report
