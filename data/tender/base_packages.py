"""The base-package articles of the twelve product systems: bottom parts, inspection parts,
connection parts, top parts, base kits and sets, insulation, roof and wall-distance parts.

generate.py calls add_base_packages() with its catalogue; every row here becomes a sample article
(with its useful length "NL" in MASZE) and a row of the catalogue table under the role by which the
extension's base-package rules look it up. Articles of one family used by another system (the
Dolvex parts of the Keldrix and ZIRO rules, the DORVIK top bend of ZIRO-Plus) are catalogued under
the system of their family.

The inspection elements of systems 76 and 80, the Keldrix base element, the spacer, the cover
and the seal are the fitting rules' articles (fitting_articles.py); the base packages use them too.

Composite articles (base kits and sets) get a catalogue row of the role "Verbundartikel" (variant
cell = the match code, number cell = the article number) and a component list in
composite_articles.ini: one section "QK_<system>_<match code>" with the components under the keys
"1", "2", ... (the tender print appends them to the designation of such a line).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Component kinds of MASZE (generate.KINDS): 5 carries NL, DN, H; 6 insulation (no NL); 9 fixings.
BASE = 5
INSULATION = 6

# Catalogue diameters per system [mm] (the extension's diameter translation).
DIAMETERS = {
    60: [80], 76: [80, 113, 120, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600],
    80: [80, 113, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600], 100: [80],
    110: [80, 113, 120, 130, 150, 180, 200, 250], 180: [60, 80, 110], 185: [113, 130, 150, 180, 200],
    190: [113, 130, 150, 180, 200], 200: [80, 110], 300: [60, 80, 110], 310: [60, 80, 110],
    320: [60, 80, 110],
}

# Outer-size codes of the ZIRO pressure systems and of the concentric Selvo system.
OUTER = {
    185: {113: "2222", 130: "2222", 150: "2424", 180: "2626", 200: "2828"},
    190: {113: "2020", 130: "2020", 150: "2222", 180: "2626", 200: "2828"},
    320: {60: "0100", 80: "0125"},
}
# ZIRO-Plus: outer diameter group and the group of the 45-degree top bend.
ZIRO_PLUS_OUTER = {60: "0100", 80: "0125", 110: "0160"}
ZIRO_PLUS_TOP_BEND = {60: "0080", 80: "0080", 110: "0110"}
ROOF_DUCT_COLOURS = ["0R8004", "0R9011"]  # roof-duct colour 0 and 1


def code(system, d):
    if system == 320:
        return {60: "0610", 80: "0812", 110: "1116"}.get(int(d), "0000")
    return f"{int(d):04d}"


class BasePackages:
    """Adds the articles and catalogue rows to the catalogue of generate.py."""

    def __init__(self, gen, cat):
        self.gen = gen
        self.cat = cat
        self.composites = []  # (system, match, number, [component texts])

    # one article with its catalogue row; `d` is the diameter of the key (0 for fixed articles),
    # `assign_d` the diameter under which the article is listed in the section (SYSARTI)
    def add(self, system, role, size, d, variant, number, text, nl, eur, kind=BASE, assign_d=None,
            length=0):
        self.cat.add(system, role, size, d if assign_d is None else assign_d, variant, number, text, nl, kind=kind,
                     eur=round(eur, 2), length=length, artgr=40,
                     sort=f"60{size % 10000:04d}{variant[:2] if variant else '00'}"[:8])
        self.cat.table[-1]["DURCHM"] = d
        return number

    def composite(self, system, number, match, parts):
        article = self.cat.articles[number]
        article["MATCH"] = match
        self.cat.table.append(dict(SYSNR=system, ROLLE="Verbundartikel", GROESSE=0,
                                   DURCHM=article["DURCHM"], VARIANTE=match, ARTNR=number))
        self.composites.append((system, match, number, parts))

    def price(self, a, b, d, system):
        return round((a + b * d) * self.gen.SYSTEM_FACTOR.get(system, 1.0), 2)

    # --- Dolvex (76) and the Dolvex-family parts of other systems ---------------------------------
    def dolvex(self):
        s, fam = 76, "DV-"
        five = self.gen.five
        for d in DIAMETERS[s]:
            c = code(s, d)
            variants = ["00", "10"] if d >= 300 else ["00"]
            p = lambda a, b: self.price(a, b, d, s)  # noqa: E731
            self.add(s, "Bodenelement", 1, d, "00", five(fam, "951", "0001", c, "00"), "Bodenelement 1", 250,
                     p(70, 0.40))
            self.add(s, "Bodenelement", 2, d, "00", five(fam, "951", "0002", c, "00"), "Bodenelement 2", 200,
                     p(65, 0.35))
            self.add(s, "Bodenelement", 3, d, "00", five(fam, "951", "0003", c, "00"),
                     "Bodenelement 3 mit Kondensatablauf", 120, p(80, 0.40))
            for v in variants:
                self.add(s, "Schornsteinanschluss", 0, d, v, five(fam, "966", "0000", c, v),
                         "Anschlusselement Schornstein", 250, p(60, 0.40) * (1.12 if v == "10" else 1.0))
                self.add(s, "Kopfelement", 1, d, v, five(fam, "967", "0001", c, v), "Kopfelement 1", 300,
                         p(75, 0.45) * (1.12 if v == "10" else 1.0))
            if d <= 150:
                self.add(s, "Bodenabschluss", 0, d, "00", five(fam, "956", "0000", c, "00"),
                         "Bodenabschlussteil", 60, p(35, 0.20))
            if d < 250:
                self.add(s, "Bodenformstueck", 1, d, "00", five(fam, "960", "0001", c, "00"),
                         "Bodenformstück klein", 0, p(50, 0.30))
            self.add(s, "Bodenformstueck", 2, d, "00", five(fam, "960", "0002", c, "00"), "Bodenformstück groß",
                     0, p(70, 0.35))
            self.add(s, "Anschlussteil", 0, d, "00", five(fam, "964", "0000", c, "00"), "Anschlussteil", 180,
                     p(55, 0.35))
            self.add(s, "Kopfelement", 2, d, "00", five(fam, "967", "0002", c, "00"), "Kopfelement 2", 150,
                     p(55, 0.35))
            self.add(s, "Isolierung", 0, d, "00", five(fam, "972", "1000", c, "00"),
                     "Wärmedämmung Mineralfaser, je m", 0, p(22, 0.12), kind=INSULATION, length=1000)
            for v in ("10", "00"):
                if d <= 200:
                    nr = self.add(s, "Grundbausatz", 0, d, v, five(fam, "971", "0000", c, v),
                                  "Grundbausatz einteilig" + (" LAS" if v == "10" else ""), 1200,
                                  p(260, 1.2) * (1.12 if v == "10" else 1.0))
                    self.composite(s, nr, f"DVXGBS-{d}{'A' if v == '10' else ''}",
                                   ["1 Bodenelement 3 mit Kondensatablauf", "1 Revisionselement mit Deckel",
                                    "1 Anschlusselement Schornstein", "1 Kopfelement 1", "1 Kopfelement 2",
                                    "1 Kopfabschluss", "1 Revisionstür"])
            # parts of the Keldrix SL top (the kit top part and the top accessory)
            if d in DIAMETERS[110]:
                self.add(s, "Bausatz-Kopfteil", 0, d, "00", five(fam, "968", "0000", c, "00"),
                         "Kopfteil für Grundbausatz", 500, p(90, 0.45))
                self.add(s, "Kopfzubehoer", 0, d, "00", five(fam, "969", "0000", c, "00"), "Kopfzubehör",
                         0, p(30, 0.15))
            # insulation of the ZIRO pressure systems
            if d in DIAMETERS[185]:
                self.add(s, "Isolierung Druck", 0, d, "00", five(fam, "973", "0000", c, "00"),
                         "Dämmschale für Edelstahl-Abgasleitung", 0, p(40, 0.20), kind=INSULATION, length=1000)
        # fixed articles: inspection doors 1..3, the Keldrix door, top closure, common base article
        for size, text, eur in ((1, "Revisionstür", 48.0), (2, "Revisionstür wärmegedämmt", 66.0),
                                (3, "Revisionstür überdruckdicht", 84.0)):
            self.add(s, "Revisionstuer", size, 0, "", five(fam, "958", f"{size:04d}", "0000", "00"), text, 0, eur)
        self.add(s, "Revisionstuer", 4, 0, "", "DV- 958 0004 100 200", "Revisionstür für Kunststoffleitung", 0, 52.0)
        self.add(s, "Kopfabschluss", 0, 0, "", five(fam, "970", "0000", "0000", "00"), "Kopfabschluss Edelstahl",
                 0, 38.0)
        self.add(s, "Grundbau-Festartikel", 0, 0, "", five(fam, "974", "0000", "0000", "00"),
                 "Montageset Grundbau (Schrauben, Dübel, Dichtmasse)", 0, 19.5)

    # --- Pasmir (80) --------------------------------------------------------------------------------
    def pasmir(self):
        s, fam = 80, "PM-"
        five = self.gen.five
        for d in DIAMETERS[s]:
            c = code(s, d)
            p = lambda a, b: self.price(a, b, d, s)  # noqa: E731
            variants = ["00", "10"] if d >= 300 else ["00"]
            self.add(s, "LAS-Bodenteil", 0, d, "00", five(fam, "951", "0000", c, "00"), "Bodenteil LAS", 0,
                     p(90, 0.45))
            for v in variants:
                f = 1.12 if v == "10" else 1.0
                self.add(s, "Bodenanschlussteil", 0, d, v, five(fam, "953", "0000", c, v), "Bodenanschlussteil",
                         200, p(70, 0.40) * f)
            self.add(s, "Bodenelement", 0, d, "00", five(fam, "956", "0000", c, "00"), "Bodenelement mit Konsole",
                     250, p(95, 0.45))
            self.add(s, "Aufsatzteil", 0, d, "00", five(fam, "960", "0000", c, "00"), "Aufsatzteil", 200,
                     p(60, 0.35))
            self.add(s, "Kopfelement", 0, d, "00", five(fam, "964", "0000", c, "00"), "Kopfelement", 300,
                     p(70, 0.40))
            self.add(s, "Kopfelement Regenhaube", 0, d, "00", five(fam, "965", "0000", c, "00"),
                     "Kopfelement für Regenhaube", 300, p(72, 0.40))
            if d <= 180:
                for v in ("10", "00"):
                    nr = self.add(s, "Grundbausatz", 0, d, v, five(fam, "971", "0000", c, v),
                                  "Grundbausatz Außenwand" + (" LAS" if v == "10" else ""), 1100,
                                  p(280, 1.3) * (1.12 if v == "10" else 1.0))
                    self.composite(s, nr, f"PSMGBS-{d}{'A' if v == '10' else ''}",
                                   ["1 Bodenelement mit Konsole", "1 Revisionselement mit Deckel", "1 Wandkonsole",
                                    "1 Kopfelement", "1 Montageset"])

    # --- Torvel (60): fixed eight-digit numbers ----------------------------------------------------
    def torvel(self):
        s = 60
        self.add(s, "Grundstueck", 0, 0, "", "10082000", "Sockelstück ohne Umlenkung", 330, 145.0, assign_d=80)
        for kind in (3, 0):
            for colour, cc in (("0", "0"), ("1", "1"), ("X", "9")):
                self.add(s, "Muendung 1", kind, 0, colour, f"1008{3 if kind == 3 else 4}{cc}00",
                         f"Mündungsteil 1{' Brennwert' if kind == 3 else ''}, Farbe {colour}", 450,
                         168.0 + (12.0 if kind == 3 else 0.0), assign_d=80)
        for colour, cc in (("0", "0"), ("1", "1"), ("X", "9")):
            self.add(s, "Muendung 2", 0, 0, colour, f"10083{cc}50", f"Mündungsteil 2, Farbe {colour}", 250, 92.0,
                     assign_d=80)
        self.add(s, "Dachteil", 0, 0, "", "10085000", "Dachanschluss Flachdach", 0, 120.0, assign_d=80)
        for covering in ("0", "X"):
            for colour in ("0", "X"):
                self.add(s, "Dachteil", 1, 0, covering + colour,
                         f"1008{6 if covering == '0' else 7}{0 if colour == '0' else 9}00",
                         f"Dachanschluss Steildach, Auflage {covering}, Farbe {colour}", 0, 135.0, assign_d=80)
        self.add(s, "Kesselanschlusselement", 0, 0, "", "10088000", "Kesselanschlusselement", 400, 88.0,
                 assign_d=80)
        # the air-flue connection part of 80 mm (DORVIK family)
        self.add(200, "LAS-Anschlussteil", 0, 80, "00", self.gen.five("DK-", "964", "0000", "0080", "00"),
                 "Luft-Abgas-Anschlussteil", 160, 74.0)

    # --- ZIRO-Plus (180), ZIRO underpressure (185) and overpressure (190) ----------------------------
    def ziro(self):
        five = self.gen.five
        s = 180
        for d in DIAMETERS[s]:
            outer = ZIRO_PLUS_OUTER[d]
            small = d != 110
            # ceiling passages (ceiling material 0) of two sizes and passage plates of two kinds
            self.add(s, "Deckendurchfuehrung", 1, d, "00", five("ZP-", "951", "0001" if small else "0002", outer, "00"),
                     "Deckendurchführung", 250, self.price(60, 0.4, d, s))
            self.add(s, "Deckendurchfuehrung", 2, d, "00", five("ZP-", "951", "0003" if small else "0004", outer, "00"),
                     "Deckendurchführung L90", 350, self.price(95, 0.5, d, s))
            self.add(s, "Deckendurchfuehrung", 3, d, "00", five("ZP-", "952", "0001", outer, "00"),
                     "Durchführungsplatte", 20, self.price(40, 0.2, d, s))
            self.add(s, "Deckendurchfuehrung", 4, d, "00", five("ZP-", "952", "0002", outer, "00"),
                     "Durchführungsplatte L90", 20, self.price(55, 0.2, d, s))
            self.add(s, "Grundbau-Bodenteil", 0, d, "00", five("ZP-", "953", f"{d:04d}", outer, "00"),
                     "Bodenteil mit Kondensatablauf", 0, self.price(70, 0.3, d, s))
            c = code(s, d)
            for colour in ROOF_DUCT_COLOURS:
                self.add(s, "Kopfelement", 0, d, colour, five("ZP-", "956", "0000", c, colour),
                         f"Kopfelement RAL {colour[2:]}", 600, self.price(120, 0.6, d, s))
            self.add(s, "Kopfelement", 0, d, "", five("ZP-", "956", "0000", c, "00") + " 01", "Kopfelement", 600,
                     self.price(110, 0.6, d, s))
            # the 45-degree top bend in the roof-duct colour (DORVIK family)
            for colour in ROOF_DUCT_COLOURS:
                self.add(200, "Kopfbogen45", 45, d, colour, five("DK-", "975", "0045", ZIRO_PLUS_TOP_BEND[d], colour),
                         f"Bogen 45° RAL {colour[2:]}", 110, self.price(50, 0.3, d, 200),
                         assign_d=int(ZIRO_PLUS_TOP_BEND[d]))
        for size, text in ((1, "Kopfdurchführung DN 60/80"), (2, "Kopfdurchführung DN 60/80 L90"),
                           (3, "Kopfdurchführung DN 110")):
            self.add(s, "Kopfdurchfuehrung", size, 0, "", five("ZP-", "958", f"{size:04d}", "0000", "00"), text, 0,
                     85.0 + 10 * size)
        self.add(s, "Zubehoer", 1, 0, "", five("ZP-", "971", "0001", "0000", "00"), "Kondensatneutralisation",
                 0, 64.0)
        self.add(s, "Zubehoer", 2, 0, "", five("ZP-", "971", "0002", "0000", "00"), "Montagezubehör", 0, 24.0)

        for s, grp in ((185, 0), (190, 1)):
            for d in DIAMETERS[s]:
                outer = OUTER[s][d]
                c = code(76, d)
                p = lambda a, b: self.price(a, b, d, s)  # noqa: E731
                if s == 185:
                    self.add(s, "Bodenelement", 300, d, "00", five("ZD-", "951", "0300", outer, "00"),
                             "Bodenelement 300 mm", 300, p(60, 0.3))
                else:
                    self.add(s, "Bodenelement", 50, d, "00", five("ZD-", "954", outer, "0050", "00"),
                             "Bodenelement 50 mm", 50, p(40, 0.2))
                    self.add(s, "Bodenanschlussteil", 0, d, "10", five("ZD-", "958", "0000", c, "10"),
                             "Bodenanschlussteil überdruckdicht", 150, p(70, 0.35))
                    self.add(s, "Kopfelement", 600, d, "10", five("ZD-", "961", "0600", c, "10"),
                             "Kopfelement 600 mm LAS", 600, p(95, 0.45))
                self.add(s, "Basiselement", 1200, d, "00", five("ZD-", ("956" if grp == 0 else "957"), "1200", outer, "00"),
                         "Basiselement 1200 mm", 1200, p(85, 0.5))
                self.add(s, "Kopfelement", 600, d, "00", five("ZD-", ("960" if grp == 0 else "961"), "0600", c, "00"),
                         "Kopfelement 600 mm", 600, p(90, 0.45))
                for length in (1200, 600, 300):
                    self.add(s, "Fuellrohr", length, d, "00", five("ZD-", ("964" if grp == 0 else "965"), f"{length:04d}", outer, "00"),
                             f"Rohr {length} mm", length, p(30 + length * 0.03, 0.2), kind=1, length=length)
        self.add(190, "Bodenzubehoer", 0, 0, "", five("ZD-", "971", "0003", "0000", "00"), "Kondensatsiphon", 0,
                 36.0)

    # --- DORVIK (200) --------------------------------------------------------------------------------
    def dorvik(self):
        s, fam = 200, "DK-"
        five = self.gen.five
        for d in DIAMETERS[s]:
            c = code(s, d)
            p = lambda a, b: self.price(a, b, d, s)  # noqa: E731
            self.add(s, "Revisionselement", 0, d, "00", five(fam, "951", "0000", c, "00"), "Revisionselement", 250,
                     p(90, 0.5))
            self.add(s, "Bodenteil", 1, d, "00", five(fam, "953", "0001", c, "00"), "Bodenteil 1", 0, p(60, 0.3))
            self.add(s, "Bodenteil", 2, d, "00", five(fam, "953", "0002", c, "00"), "Bodenteil 2", 0, p(45, 0.3))
            for size, nl, text in ((1, 150, "bis 150 mm"), (2, 250, "bis 250 mm"), (3, 350, "über 250 mm")):
                self.add(s, "Wandabstandsteil", size, d, "00", five(fam, "956", f"{size:04d}", c, "00"),
                         f"Wandabstandsteil {text}", nl, p(50 + 10 * size, 0.3))
            self.add(s, "Kopfelement", 0, d, "00", five(fam, "958", "0000", c, "00"), "Kopfelement", 700,
                     p(140, 0.6))
            for kind, text in ((1, "Flachdach"), (2, "Steildach"), (3, "Steildach mit Dachziegelersatz")):
                self.add(s, "Grundbau-Dachdurchfuehrung", kind, d, "00", five(fam, "960", f"{kind:04d}", c, "00"),
                         f"Dachdurchführung {text}", 0, p(110 + 20 * kind, 0.5))

    # --- Selvo (300, 310, 320) -----------------------------------------------------------------------
    def selvo(self):
        five = self.gen.five
        fam = "SV-"
        for d in DIAMETERS[300]:
            c = code(300, d)
            for size, text in ((1, "bis 12 m"), (2, "über 12 m")):
                for design, group, v in ((0, "951", "1R 9011"), (1, "952", "10")):
                    nr = self.add(300, "Grundbausatz", size, d, v, five(fam, group, f"{size:04d}", c, v),
                                  f"Grundbausatz flexibel {text}", 1000, self.price(150 + 30 * size, 0.8, d, 300))
                    self.composite(300, nr, f"SFXGBS{size}{design}-{d}",
                                   ["1 Stützbogen mit Auflageschiene", "1 Schachtabdeckung", "1 Mündungsstück",
                                    "3 Abstandhalter", "1 Verbinder"])
        for d in DIAMETERS[310]:
            c = code(310, d)
            for design, group, v in ((0, "953", "1R 9011"), (1, "954", "10")):
                nr = self.add(310, "Grundbausatz", 0, d, v, five(fam, group, "0000", c, v), "Grundbausatz starr",
                              1000, self.price(190, 0.8, d, 310))
                self.composite(310, nr, f"SSTGBS{design}-{d}",
                               ["1 Stützbogen mit Auflageschiene", "1 Schachtabdeckung", "1 Mündungsstück",
                                "5 Abstandhalter"])
            for design, v in ((0, "0R 9011"), (1, "00")):
                nr = self.add(310, "Grundbauset", 0, d, v, five(fam, "955", "0000", c, v), "Grundbauset starr", 500,
                              self.price(120, 0.6, d, 310))
                self.composite(310, nr, f"SSTGBT{design}-{d}",
                               ["1 Stützbogen mit Auflageschiene", "1 Schachtabdeckung", "1 Mündungsstück"])
            for size in (1, 2):
                self.add(310, "VS-Element", size, d, "10", five(fam, "958", f"{size:04d}", c, "10"),
                         f"Anschlusselement Verbindungsstück {size}", 200 if size == 1 else 150,
                         self.price(30, 0.2, d, 310))
        for d in DIAMETERS[320]:
            c = code(320, d)
            for size, nl, text in ((1, 500, "kurz"), (2, 1000, "lang")):
                for v, colour in (("00", "verzinkt"), ("0R 8004", "RAL 8004"), ("0R 9011", "RAL 9011")):
                    self.add(320, "Kopfelement", size, d, v, five(fam, "956", f"{size:04d}", c, v),
                             f"Kopfelement {text}, {colour}", nl, self.price(130 + 40 * size, 0.6, d, 320))
            for v in ("10", "1R 9016"):
                nr = self.add(320, "Anschlussset", 0, d, v, five(fam, "960", "0000", c, v), "Anschlussset konzentrisch",
                              600, self.price(140, 0.6, d, 320))
                self.composite(320, nr, f"SKZAS{'W' if v != '10' else ''}-{d}",
                               ["1 Revisionselement", "1 Anschlussteil", "1 Rosette", "1 Montageset"])
                self.add(320, "VS-Revisionselement", 0, d, v, five(fam, "961", "0000", c, v),
                         "Revisionselement Verbindungsstück", 250, self.price(80, 0.5, d, 320))
                self.add(320, "Anschlussstueck", 0, d, v, five(fam, "963", "0000", c, v), "Anschlussstück konzentrisch",
                         0, self.price(45, 0.3, d, 320))
            if d in OUTER[320]:
                self.add(320, "Anschlussteil weiss", 0, d, "0R 9016", five(fam, "962", "0000", OUTER[320][d], "0R 9016"),
                         "Anschlussteil weiß", 0, self.price(35, 0.2, d, 320))

    # --- Keldrix (100, 110) --------------------------------------------------------------------------
    def keldrix(self):
        five = self.gen.five
        fam = "KS-"
        for d in DIAMETERS[110]:
            c = code(110, d)
            for v in ("10", "00"):
                nr = self.add(110, "Grundbausatz", 0, d, v, five(fam, "971", "0000", c, v),
                              "Grundbausatz zweiteilig" + (" LAS" if v == "10" else ""), 800,
                              self.price(180, 0.8, d, 110))
                self.composite(110, nr, f"KSLGBS-{d}{'A' if v == '10' else ''}",
                               ["1 Stützbogen", "1 Auflageschiene", "1 Revisionselement", "1 Schachtabdeckung"])

    def ini_text(self):
        lines = ["; Component lists of the composite articles (base kits and sets): one section per",
                 "; system and match code, the components under the keys 1, 2, ... Written by generate.py.", ""]
        for system, match, number, parts in self.composites:
            lines.append(f"[QK_{system}_{match}]")
            for i, part in enumerate(parts):
                lines.append(f"{i + 1}={part}")
            lines.append("")
        return "\n".join(lines)


def add_base_packages(gen, cat):
    b = BasePackages(gen, cat)
    b.dolvex()
    b.pasmir()
    b.torvel()
    b.ziro()
    b.dorvik()
    b.selvo()
    b.keldrix()
    with open(os.path.join(HERE, "composite_articles.ini"), "w", encoding="utf-8", newline="\n") as out:
        out.write(b.ini_text())
    return b
