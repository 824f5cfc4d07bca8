"""Sample articles and catalogue rows of the fitting rules of the extension: boiler adaptors,
widening and reduction pieces, system transitions, air-flue boiler connections, consoles,
spacers, brackets, shaft elements, roof ducts, rain cowls, covers, secondary-air devices,
silencers, inspection and cleaning parts, seals, fire-protection adhesive and silicone.

The rules build their article numbers from a family code, a product group, two size groups and a
variant (PRODUCT_GROUPS below are the groups they use). Every number a rule can form for a
catalogue diameter of a system that calls it is here, including the made-to-order pieces whose
first size group is "xxxx"; the one deliberate gap is the air-flue boiler connection placeholder
(AIRFLUE_PLACEHOLDER), which the rule leaves as an empty line for the user to fill.

A catalogue row is filed under the system whose family code the number carries (0 for the
silencers, whose family belongs to no product system); its size column tells rows of one role
apart, its diameter column is the diameter the article serves. The article itself is assigned
(SYSARTI) to every system whose rules insert it.
"""

# product groups of the fitting rules: family -> role -> group
PRODUCT_GROUPS = {
    "widening": "600", "reduction": "610", "adaptor A": "620", "adaptor B": "621", "adaptor C": "622",
    "adaptor 80": "623", "transition into 80": "630", "transition out of 80": "631", "airflue extra": "640",
    "console": "700", "distance piece": "710", "wall bracket": "720", "wall bracket outer": "722",
    "plastic bracket": "720", "plastic extension": "721", "spacer": "730", "mounting angle": "740",
    "shaft element": "750", "roof duct base": "800", "pitch piece": "810", "roof collar": "820",
    "rain cowl": "830", "cover": "840", "secondary air": "850", "inspection element": "860",
    "inspection element fuel": "861", "inspection element rigid": "861", "inspection element concentric": "862",
    "inspection door": "870", "fu part": "890", "base element": "400", "sealing A": "910", "seal": "920",
    "adhesive": "930", "silicone": "940", "silencer": "500", "angled silencer": "510",
}

SILENCER_FAMILY = "TS-"          # a family of its own, filed under system 0
AIRFLUE_PLACEHOLDER = "105xxxxx"  # air-flue boiler connection not chosen
AIRFLUE_CONNECTIONS = [f"105001{i:02d}" for i in range(1, 16)]
TORVEL_SPACER = "10080730"

WIDENING_PAIRS = [(80, 113), (113, 120), (113, 130), (120, 130), (130, 150), (150, 180), (180, 200),
                  (200, 250), (250, 300)]
REDUCTION_PAIRS = [(113, 80), (120, 113), (130, 113), (130, 120), (150, 130), (180, 150), (200, 180),
                   (250, 200), (300, 250)]

# boiler adaptors: kind -> d -> [(outlet nominal, family, socket)]
ADAPTORS = {
    1: {80: [80], 113: [80, 100, 130], 130: [130], 150: [130, 150, 180], 180: [150, 180, 200],
        200: [180, 200, 225, 250], 250: [200, 225, 250], 300: [250, 300, 350]},
    2: {113: [90, 110], 130: [110, 130], 150: [130, 150, 160], 180: [150, 160, 180], 200: [180, 200, 225],
        250: [200, 225, 250, 300], 300: [250, 300, 350]},
    3: {80: [70, 80], 113: [100, 110, 120], 120: [110, 120, 130], 130: [110, 130, 150], 150: [130, 150, 160, 180],
        180: [150, 160, 180, 200], 200: [180, 200, 225], 250: [200, 225, 300], 300: [250, 300]},
}
ADAPTOR_FAMILY = {1: ("adaptor A", 3), 2: ("adaptor B", -3), 3: ("adaptor C", -2)}

ROOF_COLLAR_RANGES = [(80, 250), (300, 400), (500, 600)]
ROOF_COLLAR_RAL = ["8004", "9011", "8024"]
PITCH_DEGREES = [5, 30, 45]
# shaft elements of system 180: (series variant, size of d 60 and 80, size of d 110)
SHAFT_SERIES = [("00", "0014", "0016"), ("10", "0012", "0016")]

# outer-size codes of the spacers and brackets (sTranslateDmAussen)
OUTER = {
    185: {113: "2222", 130: "2222", 150: "2424", 180: "2626", 200: "2828"},
    190: {113: "2020", 130: "2020", 150: "2222", 180: "2626", 200: "2828"},
    320: {60: "0100", 80: "0125"},
    0: {80: "15", 113: "19", 130: "19", 150: "21", 180: "24", 200: "26", 250: "31", 300: "36", 350: "41",
        400: "48", 500: "58", 600: "68"},
}

# kinds of the dimension sets these articles use (added to the generator's KINDS)
KINDS = {
    10: ("Formstück", ["NL", "DN", "DN2"]),
    11: ("Zubehör", ["NL", "DN"]),
    12: ("Verbrauchsmaterial", ["Inhalt"]),
}


def outer(system, d):
    code = OUTER.get(system, OUTER[0]).get(int(d), "")
    return code.rjust(4, "0") if code else ""


class Fittings:
    """Collects each article once with every system it serves, then hands it to the catalogue."""

    def __init__(self, diameters):
        self.diameters = diameters
        self.items = {}

    def put(self, filed, role, size, d, variant, number, text, nl, kind, eur, served, dm2=0, weight_d=None):
        item = self.items.get(number)
        if item is None:
            item = dict(filed=filed, role=role, size=size, d=d, variant=variant, text=text, nl=nl, kind=kind,
                        eur=round(eur, 2), dm2=dm2, served={filed})
            self.items[number] = item
        item["served"].update(served)

    def flush(self, cat):
        for number, it in self.items.items():
            # assigned to the systems that have its diameter (fixed articles to all they serve)
            systems = sorted(s for s in it["served"]
                             if s == it["filed"] or it["d"] == 0 or it["d"] in self.diameters.get(s, []))
            cat.add(it["filed"], it["role"], it["size"], it["d"], it["variant"], number, it["text"], it["nl"],
                    kind=it["kind"], dm2=it["dm2"], eur=it["eur"], systems=systems, artgr=60)


def five(family, group, first, second, variant):
    return f"{family} {group} {first} {second} {variant}"


def add_fittings(cat, gen):
    """Adds the articles and catalogue rows; gen is the generator module (families, systems)."""
    for number, (name, labels) in KINDS.items():
        gen.KINDS.setdefault(number, (name, labels))
    cat.table.append(dict(SYSNR=0, ROLLE="Schalldaempfer-Familie", GROESSE=0, DURCHM=0, VARIANTE="",
                          ARTNR=SILENCER_FAMILY))
    fam = gen.FAMILIES
    diam = {s: v[6] for s, v in gen.SYSTEMS.items() if s in gen.SYSTEM_FACTOR}
    f = Fittings(diam)
    code = gen.diameter_code
    g = PRODUCT_GROUPS
    all_systems = sorted(diam)
    dv, pm = fam[76], fam[80]

    # every diameter code that a section of some system can carry: (code, diameter, systems)
    codes = {}
    for s in all_systems:
        for d in diam[s]:
            codes.setdefault((code(s, d), d), set()).add(s)

    # --- widening, reduction, transitions ---------------------------------------------------------
    for d1, d2 in WIDENING_PAIRS:
        f.put(76, "Erweiterung", d1, d2, "00", five(dv, g["widening"], f"{d1:04d}", f"{d2:04d}", "00"),
              f"Erweiterung DN {d1} auf DN {d2}", 120, 10, 42.0 + 0.3 * d2, all_systems, dm2=d1)
    for (c, d), served in sorted(codes.items()):
        if d < 600:
            f.put(76, "Erweiterung nach Angabe", int(c), d, "00", five(dv, g["widening"], "xxxx", c, "00"),
                  "Erweiterung nach Angabe", 120, 10, 68.0 + 0.4 * d, served)
    for d1, d2 in REDUCTION_PAIRS:
        f.put(76, "Reduzierung", d1, d2, "00", five(dv, g["reduction"], f"{d1:04d}", f"{d2:04d}", "00"),
              f"Reduzierung DN {d1} auf DN {d2}", 120, 10, 42.0 + 0.3 * d1, [76], dm2=d2)
    for d in diam[76]:
        f.put(76, "Reduzierung nach Angabe", d, d, "00", five(dv, g["reduction"], "xxxx", code(76, d), "00"),
              "Reduzierung nach Angabe", 120, 10, 68.0 + 0.4 * d, [76])
    into = sorted(set(diam[76]) | set(diam[110]) | set(diam[100]))
    for d in into:
        f.put(80, "Uebergang auf Pasmir", 0, d, "00", five(pm, g["transition into 80"], "0000", f"{d:04d}", "00"),
              f"Übergang auf PASMIR DN {d}", 150, 10, 55.0 + 0.35 * d, [80, 76, 100, 110])
    out_of = sorted({d for s in all_systems if s != 320 for d in diam[s]})
    for d in out_of:
        f.put(80, "Uebergang von Pasmir", 0, d, "00", five(pm, g["transition out of 80"], "0000", f"{d:04d}", "00"),
              f"Übergang von PASMIR DN {d}", 150, 10, 55.0 + 0.35 * d, [80, 76])

    # --- boiler adaptors ----------------------------------------------------------------------------
    adaptor_d = sorted(set(diam[76]) | set(diam[80]) | set(diam[320]))
    served_adaptor = [76, 80, 320]
    for kind, rows in ADAPTORS.items():
        role, offset = ADAPTOR_FAMILY[kind]
        for d, outlets in rows.items():
            for n in outlets:
                put_adaptor(f, dv, g, role, n + offset, d, served_adaptor)
    put_adaptor(f, dv, g, "adaptor C", 87, 80, served_adaptor)        # kind 2 onto 80
    put_adaptor(f, dv, g, "adaptor C", 108, 120, served_adaptor)      # kind 2 onto 120
    put_adaptor(f, dv, g, "adaptor C", 118, 120, served_adaptor)
    seconds = {f"{d:04d}": d for d in adaptor_d}
    seconds.update({code(320, d): d for d in diam[320]})
    for second, d in sorted(seconds.items()):
        for role in ("adaptor A", "adaptor B", "adaptor C"):
            variant = "10" if role == "adaptor C" and d >= 350 else "00"
            f.put(76, "Kesseladapter nach Angabe " + role[-1], int(second), d, variant,
                  five(dv, g[role], "xxxx", second, variant), "Kesseladapter nach Angabe", 80, 10,
                  95.0 + 0.5 * d, served_adaptor)
    f.put(76, "Kesseladapter nach Angabe 80", 0, 80, "00", five(dv, g["adaptor 80"], "xxxx", "0080", "00"),
          "Kesseladapter auf DN 80 nach Angabe", 80, 10, 89.0, served_adaptor)

    # --- air-flue boiler connections ----------------------------------------------------------------
    for i, number in enumerate(AIRFLUE_CONNECTIONS):
        f.put(60, "LAS-Kesselanschluss", i + 1, 80, "", number, f"LAS-Kesselanschluss Typ {i + 1:02d}", 0, 11,
              145.0 + 6.5 * i, [60])
    f.put(76, "LAS-Zusatzadapter", 0, 80, "00", five(dv, g["airflue extra"], "0000", "0080", "00"),
          "Zusatzadapter LAS-Kesselanschluss", 0, 11, 38.0, [60, 76])

    # --- consoles, spacers, brackets, shaft elements -----------------------------------------------
    console_codes = sorted({(code(80, 130 if d == 113 else d), d) for d in diam[80]} | {("0080", 80)})
    for c, d in console_codes:
        if d == 113:
            continue
        f.put(80, "Wandkonsole", 0, d, "00", five(pm, g["console"], "0000", c, "00"), "Wandkonsole", 0, 9,
              48.0 + 0.2 * d, [80, 60])
        f.put(80, "Wandhalter", 0, d, "00", five(pm, g["wall bracket"], "0000", c, "00"), "Wandhalter kurz", 0, 9,
              22.0 + 0.1 * d, [80, 60])
        for upper in ("0130", "0300"):
            f.put(80, "Wandabstandsstueck", int(upper), d, "00", five(pm, g["distance piece"], upper, c, "00"),
                  f"Wandabstandsstück bis {int(upper)} mm", 0, 9, 18.0 + 0.05 * d + (9.0 if upper == "0300" else 0),
                  [80, 60])
    f.put(80, "Wandhalter lang", 300, 0, "00", five(pm, g["wall bracket"], "0001", "0000", "00"),
          "Wandhalter lang bis DN 300", 0, 9, 64.0, [80, 60])
    f.put(80, "Wandhalter lang", 600, 0, "00", five(pm, g["wall bracket"], "0002", "0000", "00"),
          "Wandhalter lang ab DN 350", 0, 9, 92.0, [80, 60])
    for d in diam[80]:
        a = outer(80, d)
        f.put(76, "Abstandhalter aussen", int(a), d, "00", five(dv, g["spacer"], "0000", a, "00"),
              "Abstandhalter für Mantelrohr", 0, 9, 14.0 + 0.04 * d, [80])
        f.put(80, "Wandhalter aussen", int(a), d, "00", five(pm, g["wall bracket outer"], "0000", a, "00"),
              "Wandhalter für Aufsatz", 0, 9, 36.0 + 0.1 * d, [80])
    for d in sorted(set(diam[76]) | set(diam[185])):
        f.put(76, "Abstandhalter", 0, d, "00", five(dv, g["spacer"], "0000", code(76, d), "00"), "Abstandhalter", 0,
              9, 9.5 + 0.03 * d, [76, 185, 190])
    f.put(60, "Abstandhalter", 0, 80, "", TORVEL_SPACER, "Abstandhalter Schamotterohr", 0, 9, 6.4, [60])
    for s, first in ((110, "0000"), (180, "0000"), (300, "0000"), (310, "0001")):
        for d in diam[s]:
            f.put(s, "Abstandhalter", int(first), d, "00", five(fam[s], g["spacer"], first, code(s, d), "00"),
                  "Abstandhalter", 0, 9, 5.0 + 0.03 * d, [s])
    for d in diam[200]:
        c = code(200, d)
        f.put(200, "Wandhalter", 0, d, "00", five(fam[200], g["wall bracket"], "0000", c, "00"), "Wandhalter", 0, 9,
              31.0 + 0.1 * d, [200])
        for first in ("0130", "0230", "0330"):
            f.put(200, "Wandabstandsstueck", int(first), d, "00", five(fam[200], g["distance piece"], first, c, "00"),
                  f"Wandabstandsstück {int(first) - 30} mm", 0, 9, 16.0 + 0.03 * int(first), [200])
    f.put(180, "Befestigungswinkel", 0, 0, "00", five(fam[180], g["mounting angle"], "0000", "0000", "00"),
          "Befestigungswinkel verzinkt", 0, 9, 7.9, [180, 185, 190])
    for variant, small, large in SHAFT_SERIES:
        for length in ("1120", "0600"):
            for size in sorted({small, large}):
                f.put(180, "Schachtelement", int(length) * 100 + int(size), 0, variant,
                      five(fam[180], g["shaft element"], length, size, variant),
                      f"Schachtelement {int(length)} mm, Serie {1 if variant == '00' else 2}", int(length), 11,
                      (160.0 if length == "1120" else 98.0) + 4.0 * int(size), [180])
    for d in diam[320]:
        a = outer(320, d)
        if not a:
            continue
        f.put(320, "SLV-Wandhalter", 0, d, "00", five(fam[320], g["plastic bracket"], "0000", a, "00"),
              "Wandhalter konzentrisch", 0, 9, 19.0 + 0.1 * d, [320])
        f.put(320, "SLV-Abstandsverlaengerung", 0, d, "00", five(fam[320], g["plastic extension"], "0000", a, "00"),
              "Abstandsverlängerung Wandhalter", 0, 9, 12.0 + 0.05 * d, [320])

    # --- roof duct, rain cowl, cover, secondary air --------------------------------------------------
    for lo, hi in ROOF_COLLAR_RANGES:
        for ral in ROOF_COLLAR_RAL:
            v = "0R" + ral
            f.put(80, "Dachkragen", lo, hi, v, five(pm, g["roof collar"], f"{lo:04d}", f"{hi:04d}", v),
                  f"Dachkragen DN {lo}-{hi}, RAL {ral}", 0, 11, 58.0 + 0.12 * hi, [80, 185, 190])
    for d in diam[80]:
        c = code(80, d)
        f.put(80, "Dachdurchfuehrung", 0, d, "00", five(pm, g["roof duct base"], "0000", c, "00"),
              "Dachdurchführung Grundteil", 0, 11, 120.0 + 0.5 * d, [80])
        for deg in PITCH_DEGREES:
            f.put(80, "Neigungsstueck", deg, d, "00", five(pm, g["pitch piece"], f"{deg:04d}", c, "00"),
                  f"Neigungsstück {deg}°", 0, 11, 74.0 + 0.3 * d + deg, [80, 185, 190])
    for d in sorted(set(diam[76]) | set(diam[110])):
        if d >= 113:
            f.put(76, "Regenhaube", 0, d, "00", five(dv, g["rain cowl"], "0000", code(76, d), "00"), "Regenhaube", 150,
                  11, 52.0 + 0.35 * d, [76, 110])
    for (c, d), served in sorted(codes.items()):
        other = served - {76, 100, 110}
        if other and d < 600:
            f.put(80, "Regenhaube", int(c), d, "00", five(pm, g["rain cowl"], "0000", c, "00"), "Regenhaube", 140, 11,
                  55.0 + 0.35 * d, other)
    for d in (60, 80, 110, 113, 120, 130):
        f.put(76, "Revisionsdeckel", 0, d, "00", five(dv, g["cover"], "0200", f"{d:04d}", "00"),
              "Revisionsdeckel", 0, 11, 24.0 + 0.1 * d, [76, 80, 110])
    f.put(76, "Revisionsdeckel", 0, 150, "00", five(dv, g["cover"], "0200", "0150", "00"), "Revisionsdeckel groß",
          0, 11, 41.0, [76, 80, 110])
    for d in diam[76]:
        if 80 < d <= 250:
            f.put(76, "Nebenluftvorrichtung", 0, d, "00", five(dv, g["secondary air"], "0000", code(76, d), "00"),
                  "Nebenluftvorrichtung", 250, 11, 165.0 + 0.6 * d, [76, 100, 110])
    for d in diam[80]:
        if d <= 350:
            f.put(80, "Nebenluftvorrichtung", 0, d, "00", five(pm, g["secondary air"], "0000", code(80, d), "00"),
                  "Nebenluftvorrichtung", 250, 11, 175.0 + 0.6 * d, [80])

    # --- silencers -----------------------------------------------------------------------------------
    for (c, d), served in sorted(codes.items()):
        for t, nl in (("0010", 500), ("0020", 1000)):
            f.put(0, "Schalldaempfer", int(t) * 10000 + int(c), d, "00", five(SILENCER_FAMILY, g["silencer"], t, c, "00"),
                  f"Schalldämpfer Typ {int(t)}", nl, 10, 240.0 + (120.0 if t == "0020" else 0.0) + 1.1 * d,
                  served | {0})
    for d in sorted(set(diam[76]) | set(diam[80])):
        if d <= 300:
            f.put(0, "Winkelschalldaempfer", 90, d, "00", five(SILENCER_FAMILY, g["angled silencer"], "0090", code(76, d),
                                                                "00"),
                  "Winkelschalldämpfer 90°", 250, 10, 310.0 + 1.2 * d, {0, 76, 80})

    # --- inspection and cleaning parts ---------------------------------------------------------------
    for d in diam[76]:
        for v in (["00", "10"] if d >= 300 else ["00"]):
            f.put(76, "Revisionselement", 0, d, v, five(dv, g["inspection element"], "0000", code(76, d), v),
                  "Revisionselement mit Deckel", 250, 10, 88.0 + 0.5 * d, [76, 110])
    for d in diam[80]:
        for v in (["00", "10"] if d >= 300 else ["00"]):
            for role, text in (("inspection element", "Revisionselement"),
                               ("inspection element fuel", "Revisionselement Feststoff")):
                f.put(80, "Revisionselement" + (" Feststoff" if "fuel" in role else ""), 0, d, v,
                      five(pm, g[role], "0000", code(80, d), v), text, 250, 10,
                      (95.0 if "fuel" in role else 86.0) + 0.5 * d, [80])
    for door, text in (("0001", "Reinigungstür"), ("0002", "Reinigungstür Unterdruck")):
        f.put(76, "Reinigungstuer", int(door), 0, "00", five(dv, g["inspection door"], door, "0000", "00"), text, 0, 11,
              62.0 + 8.0 * int(door), [76, 100, 110, 300, 310])
    for d in sorted(set(diam[76]) | set(diam[110])):
        f.put(76, "FU-Zusatzteil", 0, d, "00", five(dv, g["fu part"], "0000", code(76, d), "00"), "Zusatzteil Aufbau FU",
              0, 11, 34.0 + 0.2 * d, [76, 110])
    for d in diam[110]:
        f.put(110, "Grundelement", 0, d, "00", five(fam[110], g["base element"], "0000", code(110, d), "00"),
              "Grundelement mit Kondensatablauf", 300, 10, 44.0 + 0.2 * d, [110])
    for s, role, key in ((300, "Revisionselement flexibel", "inspection element"),
                         (310, "Revisionselement starr", "inspection element rigid")):
        for d in diam[s]:
            f.put(s, role, 0, d, "10", five(fam[s], g[key], "0000", code(s, d), "10"), "Revisionselement", 200, 10,
                  39.0 + 0.2 * d, [s])
    for d in diam[320]:
        for colour in gen.SELVO_COLOURS:
            f.put(320, "Revisionselement konzentrisch", 0, d, colour,
                  five(fam[320], g["inspection element concentric"], "0000", code(320, d), colour),
                  "Revisionselement konzentrisch", 220, 10, 72.0 + 0.3 * d, [320])

    # --- seals, adhesive, silicone -------------------------------------------------------------------
    # the connecting-piece reader seals a transition with the Dolvex seals at the diameter of any
    # chimney, so every diameter of a system has them
    for d in sorted({d for s in all_systems for d in diam[s]}):
        served = {s for s in (76, 80, 110, 190) if d in diam[s]} | {76}
        f.put(76, "Dichtung A", 0, d, "00", five(dv, g["sealing A"], "0000", code(76, d), "00"), "Dichtband", 0, 12,
              3.2 + 0.01 * d, served)
        if d <= 300:
            f.put(76, "Dichtung", 0, d, "00", five(dv, g["seal"], "0000", code(76, d), "00"), "Lippendichtung", 0, 12,
                  2.1 + 0.01 * d, served - {80} | {76})
    for d in diam[200]:
        f.put(200, "Dichtung", 0, d, "00", five(fam[200], g["seal"], "0000", code(200, d), "00"), "Lippendichtung", 0, 12,
              4.4 + 0.01 * d, [200])
    f.put(180, "Brandschutzkleber", 0, 0, "00", five(fam[180], g["adhesive"], "0000", "0000", "00"),
          "Brandschutzkleber, Gebinde", 0, 12, 27.5, [180])
    f.put(185, "Brandschutzkleber", 0, 0, "00", five(fam[185], g["adhesive"], "0000", "0000", "00"),
          "Brandschutzkleber, Gebinde", 0, 12, 27.5, [185, 190])
    f.put(110, "Silikonkartusche", 0, 0, "00", five(fam[110], g["silicone"], "0000", "0000", "00"),
          "Silikonkartusche 310 ml", 0, 12, 11.9, [110])

    f.flush(cat)


def put_adaptor(f, family, g, role, socket, d, served):
    variant = "10" if role == "adaptor C" and d >= 350 else "00"
    f.put(76, "Kesseladapter " + role[-1], socket, d, variant,
          five(family, g[role], f"{socket:04d}", f"{d:04d}", variant),
          f"Kesseladapter {socket} mm auf DN {d}", 80, 10, 78.0 + 0.4 * d, served, dm2=socket)
