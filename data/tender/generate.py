#!/usr/bin/env python3
"""Writes the sample tables of the tender program and its catalogue table from one catalogue
definition (the definitions below):

- tables/<TABLE>.csv for SYSTEMS, ARTIKEL, SYSARTI, ZUORD, MASZE, SONDERAR, EXTRA, ADRESSE,
  ZNTANWENDER, PLZORT and BEMERKUN (the build writes them into the tender database folder);
- catalogue.csv, the catalogue table: product system, article role, size, diameter and variant ->
  article number. The extension's rules look their articles up in it, so the keys they build and
  the sample articles come from the same rows and cannot drift apart.

Places, remarks, users and addresses are taken from the calculation program's sources in
../tables (the tender layouts add a customer number and a user number). Field order, widths and
decimals come from tables/schema.txt, so a value that does not fit stops the script. Run it with
python3 generate.py; the build reads only the CSV files.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CALC = os.path.join(HERE, '..', 'tables')
sys.path.insert(0, CALC)
import generate as calc  # noqa: E402  (the calculation program's sample generator)
sys.path.insert(0, HERE)
import fitting_articles  # noqa: E402  (articles of the extension's fitting rules)
import base_packages  # noqa: E402  (the base-package articles of the extension's rules)

DM_PER_EURO = 1.9558299779891968  # 1.95583 as the programs hold it (single precision)


# --- schema and CSV (the calculation program's helpers, on this folder's schema) ------------------
SCHEMA = calc.read_schema(os.path.join(HERE, 'tables', 'schema.txt'))


def write_csv(table, rows):
    calc.write_csv(table, rows, SCHEMA, os.path.join(HERE, 'tables'))


def read_calc_csv(table):
    """Rows of a calculation-program source as dicts of raw cells (memo escapes kept)."""
    with open(os.path.join(CALC, table + '.csv'), encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f, delimiter=';'))


def write_raw(table, rows):
    """Rows of raw cells (already in the CSV form) in the schema's field order."""
    fields = [f[0] for f in SCHEMA[table]]
    with open(os.path.join(HERE, 'tables', table + '.csv'), 'w', encoding='utf-8', newline='\n') as out:
        out.write(';'.join(fields) + '\n')
        for row in rows:
            cells = []
            for name in fields:
                text = row.get(name, '')
                if ';' in text or '"' in text:
                    text = '"' + text.replace('"', '""') + '"'
                cells.append(text)
            out.write(';'.join(cells) + '\n')


# --- product systems ------------------------------------------------------------------------------
ZIRO = "Ziegler & Roth"
# number: maker, name, article group, display order, connecting-piece system, chimney system,
# catalogue diameters [mm], short tender text, long tender text
SYSTEMS = {
    60: ("Torvel Schornsteinwerke", "Torvel LAS Keramik", "TRV", 9, True, True, [80],
         "Keramik-Luft-Abgas-Schornstein TORVEL LAS, DN 80",
         "Liefern und Montieren eines Luft-Abgas-Schornsteins aus Schamotte-Innenrohren mit "
         "Leichtbeton-Mantelsteinen, System TORVEL LAS, für raumluftunabhängige Feuerstätten im "
         "Über- und Unterdruckbetrieb, feuchteunempfindlich.\nInnendurchmesser 80 mm, "
         "einschließlich Sockel mit Kondensatablauf, Reinigungsöffnung, Kopfabdeckung und "
         "Befestigungsmaterial."),
    76: (ZIRO, "Dolvex", "DVX", 1, True, True,
         [80, 113, 120, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600],
         "Doppelwandige Edelstahl-Abgasanlage DOLVEX",
         "Liefern und Montieren einer doppelwandigen, wärmegedämmten Abgasanlage aus Edelstahl "
         "1.4404, System DOLVEX, Innenrohr 0,6 mm, Mantelrohr 0,6 mm, 32 mm Mineralfaserdämmung, "
         "Steckverbindung mit Spannband.\nGeeignet für Öl-, Gas- und Festbrennstoff-Feuerstätten, "
         "rußbrandbeständig, Prüfzeichen Z-7.2-3242."),
    80: (ZIRO, "Pasmir", "PSM", 2, True, True,
         [80, 113, 130, 150, 180, 200, 250, 300, 350, 400, 500, 600],
         "Edelstahl-Abgasanlage PASMIR für Außenmontage",
         "Liefern und Montieren einer doppelwandigen Edelstahl-Abgasanlage für die Außenwand, "
         "System PASMIR, Innen- und Außenrohr aus Edelstahl, Dämmung 32 mm, mit Grundbausatz aus "
         "Bodenplatte, Reinigungselement und Wandkonsole.\nFarbe Edelstahl blank, "
         "Überdruckdichtung bis 200 Pa."),
    100: ("Keldrix", "Keldrix PRO", "KPR", 6, False, True, [80],
          "Flexible Kunststoff-Abgasleitung KELDRIX PRO, DN 80",
          "Liefern und Einbauen einer flexiblen Abgasleitung aus Polypropylen, System KELDRIX PRO, "
          "in einen bestehenden Schacht, für Brennwertfeuerstätten bis 120 °C, überdruckdicht.\n"
          "Einschließlich Grundelement, Abstandhaltern und Schachtabdeckung."),
    110: ("Keldrix", "Keldrix SL", "KSL", 7, True, True, [80, 113, 120, 130, 150, 180, 200, 250],
          "Starre Kunststoff-Abgasleitung KELDRIX SL im Schacht",
          "Liefern und Einbauen einer starren Abgasleitung aus Polypropylen PP-H, System KELDRIX SL, "
          "Muffenverbindung mit Lippendichtung, für Brennwertkessel im Über- und Unterdruckbetrieb "
          "bis 120 °C.\nEinbau in einen vorhandenen Schacht mit Stützbogen, Abstandhaltern und "
          "Schachtabdeckung."),
    180: (ZIRO, "ZIRO-Plus", "ZPL", 3, False, True, [60, 80, 110],
          "Luft-Abgas-System ZIRO-Plus, konzentrisch",
          "Liefern und Montieren eines konzentrischen Luft-Abgas-Systems ZIRO-Plus, Innenrohr "
          "Edelstahl, Außenrohr verzinkt und pulverbeschichtet, für raumluftunabhängige "
          "Gasfeuerstätten.\nMit Dachdurchführung, Revisionsbogen und Befestigungen."),
    185: (ZIRO, "ZIRO Unterdruck", "ZUD", 4, True, True, [113, 130, 150, 180, 200],
          "Einwandige Edelstahl-Abgasleitung ZIRO für Unterdruck",
          "Liefern und Einbauen einer einwandigen Abgasleitung aus Edelstahl 1.4404, System ZIRO, "
          "für Feuerstätten im Unterdruckbetrieb mit Abgastemperaturen bis 200 °C.\nSteckmuffe, "
          "Schachtabdeckung, Reinigungselement."),
    190: (ZIRO, "ZIRO Überdruck", "ZUE", 5, True, True, [113, 130, 150, 180, 200],
          "Einwandige Edelstahl-Abgasleitung ZIRO für Überdruck",
          "Liefern und Einbauen einer einwandigen, überdruckdichten Abgasleitung aus Edelstahl "
          "1.4404, System ZIRO Überdruck, Lippendichtung in jeder Muffe, bis 5000 Pa Überdruck.\n"
          "Einschließlich Schachtabdeckung und Reinigungselement."),
    200: ("Vikstad Luft-Abgas", "DORVIK", "DRV", 8, False, True, [80, 110],
          "Luft-Abgas-Schornstein DORVIK",
          "Liefern und Montieren eines Luft-Abgas-Systems DORVIK aus Edelstahl mit "
          "Ringspalt-Zuluftführung, für mehrfach belegte raumluftunabhängige Gasfeuerstätten.\n"
          "Einschließlich Anschlussstücken, Abzweigen und Mündungsabschluss."),
    300: ("Selmark Kunststoffwerk", "Selvo flex", "SFX", 10, False, True, [60, 80, 110],
          "Flexibles Kunststoff-Abgasrohr SELVO",
          "Liefern und Einbauen eines flexiblen Abgasrohres aus Polypropylen, System SELVO flex, "
          "Rollenware, für Brennwertfeuerstätten bis 120 °C, im Schacht.\nMit Verbindern, "
          "Abstandhaltern und Schachtabdeckung."),
    310: ("Selmark Kunststoffwerk", "Selvo starr", "SST", 11, True, True, [60, 80, 110],
          "Starres Kunststoff-Abgasrohr SELVO",
          "Liefern und Einbauen eines starren Abgasrohres aus Polypropylen, System SELVO starr, "
          "Muffenverbindung mit Dichtring, für Brennwertfeuerstätten bis 120 °C.\nMit Stützbogen, "
          "Auflageschiene und Schachtabdeckung."),
    320: ("Selmark Kunststoffwerk", "Selvo konzentrisch", "SKZ", 12, True, True, [60, 80, 110],
          "Konzentrisches Kunststoff-Luft-Abgas-System SELVO",
          "Liefern und Montieren eines konzentrischen Luft-Abgas-Systems SELVO, Innenrohr "
          "Polypropylen, Außenrohr Stahl verzinkt, weiß, für raumluftunabhängige "
          "Brennwertfeuerstätten.\nMit Stützbogen, Dachdurchführung und Befestigungsschellen."),
    # Systems listed only with the all-systems switch.
    130: (ZIRO, "Dolvex Industrie", "DVI", 13, True, True, [700, 800], "Dolvex Industrie",
          "Großdurchmesser DOLVEX für Industrieanlagen, nur auf Anfrage."),
    160: (ZIRO, "Pasmir alt (bis 2019)", "PSA", 14, True, True, [113, 130, 150],
          "Pasmir alte Ausführung", "Auslaufserie PASMIR, Ersatzteile."),
    804: (ZIRO, "Musterkoffer", "MUS", 15, False, False, [], "Musterkoffer", "Muster für den Außendienst."),
}

# Family codes: the first group of the article numbers (third character "-", by which the price
# increase recognises catalogue articles); systems that share a family list it.
FAMILIES = {76: "DV-", 220: "DV-", 240: "DV-", 80: "PM-", 90: "RA-", 95: "RB-", 110: "KS-", 180: "ZP-",
            185: "ZD-", 190: "ZD-", 200: "DK-", 300: "SV-", 310: "SV-", 320: "SV-"}
# Second families of systems 76 and 80: prefix, diameter code, suffix (ten characters).
SECOND_FAMILY = {76: "761", 80: "801"}
KELDRIX_PRO_PREFIX = "419"
SPECIAL_PREFIX = "SN"  # the maker's own special-part numbers


def diameter_code(system, d):
    if system == 320:
        return {60: "0610", 80: "0812", 110: "1116"}.get(int(d), "0000")
    return f"{int(d):04d}"


# --- component kinds (ZUORD): number: name, labels of M1..M10 -------------------------------------
KINDS = {
    1: ("Rohr", ["NL", "DN", "L", "Muffe"]),
    2: ("Bogen / Winkel", ["NL", "DN", "Winkel"]),
    3: ("Abzweig", ["NL", "DN", "DN2", "Winkel"]),
    4: ("Anschlusselement", ["NL", "DN", "L"]),
    5: ("Bodenteil / Stütze", ["NL", "DN", "H"]),
    6: ("Dämmung", ["DN", "L", "Dicke"]),
    7: ("Revisionsteil", ["NL", "DN", "Winkel"]),
    8: ("Flexrohr (Rolle)", ["NL", "DN", "L"]),
    9: ("Befestigung", ["DN", "A"]),
}

# --- articles -------------------------------------------------------------------------------------
# role: kind, article group, sort position, designation
ROLES = {
    "Rohr": (1, 10, 10, "Rohrelement"),
    "Anschlusselement": (4, 10, 11, "Anschlusselement 400 mm"),
    "Winkel": (2, 20, 20, "Winkel"),
    "Verstellwinkel": (2, 20, 21, "Winkel verstellbar"),
    "Winkel87": (2, 20, 22, "Winkel 87°"),
    "Bogen87": (2, 20, 23, "Bogen 87°"),
    "T-Bogen": (2, 20, 24, "T-Bogen"),
    "Revisionsbogen": (7, 20, 25, "Revisionsbogen 87°"),
    "Revisionswinkel": (7, 20, 26, "Revisionswinkel 87° mit Deckel"),
    "Revisions-T-Winkel": (7, 20, 27, "Revisions-T-Winkel 87° mit Deckel"),
    "Stuetzwinkel": (2, 20, 28, "Stützwinkel 87°"),
    "LAS-Stuetzwinkel": (2, 20, 29, "Stützwinkel LAS 87°"),
    "Stuetzwinkel-Platzhalter": (2, 20, 29, "Stützwinkel nach Angabe"),
    "Stuetzbogen": (2, 20, 28, "Stützbogen 87° mit Auflageschiene"),
    "Anschlussbogen87": (2, 20, 23, "Anschlussbogen 87°"),
    "Luftwinkel": (2, 20, 29, "Zuluftwinkel"),
    "Messrevisionsbogen": (7, 20, 26, "Mess-Revisionsbogen 87°"),
    "Abzweig": (3, 30, 30, "Abzweig"),
    "Reduzierabzweig": (3, 30, 31, "Reduzierabzweig"),
    "LAS-Abzweig": (3, 30, 32, "Abzweig LAS 87°"),
    "Bodenteil": (5, 40, 40, "Bodenteil groß"),
    "Bogenstuetze": (5, 40, 41, "Bogenstütze groß"),
    "Wandhalter": (9, 40, 42, "Wandhalter"),
    "VS-Revisionsbogen": (7, 50, 50, "Revisionsbogen 87° Verbindungsstück"),
    "VS-Daemmung": (6, 50, 51, "Dämmschale Verbindungsstück, je m"),
    "VS-Ueberdruckelement": (4, 50, 52, "Überdruckelement Verbindungsstück"),
}

# supplement texts (ZUSATZ) of some roles
SUPPLEMENT = {
    "Revisionsbogen": "Mit Revisionsdeckel und Dichtung.\nFür Reinigung und Abgasmessung.",
    "VS-Revisionsbogen": "Mit Revisionsdeckel und Dichtung, am Kesselanschluss.",
    "Revisionswinkel": "Deckel mit Spannverschluss.",
    "Revisions-T-Winkel": "Deckel mit Spannverschluss.",
    "VS-Daemmung": "Mineralfaser-Dämmschale 40 mm mit Alu-Kaschierung, je laufender Meter.",
    "Bodenteil": "Mit Kondensatablauf DN 25 und Siphon.",
    "Stuetzwinkel-Platzhalter": "Durchmesser bei der Bestellung angeben.",
    "Messrevisionsbogen": "Mit Messöffnung und Verschlussstopfen.",
}

# product groups of the five-group keys
GROUP = {"Rohr": "100", "Anschlusselement": "110", "Winkel": "200", "Verstellwinkel": "210",
         "Winkel87": "220", "Bogen87": "220", "T-Bogen": "230", "Revisionsbogen": "240",
         "VS-Revisionsbogen": "250", "Anschlussbogen87": "250", "Stuetzwinkel": "260",
         "Stuetzbogen": "260", "Luftwinkel": "270", "Abzweig": "300", "Reduzierabzweig": "310",
         "LAS-Abzweig": "320", "Bodenteil": "400", "Bogenstuetze": "410", "Wandhalter": "420",
         "VS-Daemmung": "500", "VS-Ueberdruckelement": "510"}

# Pipe lengths: system -> [(length group, useful length NL [mm])]
PIPES = {
    76: [("1000", 937), ("0500", 437), ("0333", 270)],
    80: [("1000", 933), ("0500", 433), ("0333", 266)],
    110: [("0001", 1000)],
    180: [("1000", 940), ("0500", 440), ("0250", 190)],
    200: [("1000", 965), ("0500", 465), ("0250", 215)],
    310: [("2000", 2000), ("1000", 1000), ("0500", 500), ("0250", 250)],
    320: [("1000", 970), ("0500", 470), ("0250", 220)],
}
# flexible rolls of system 300 (product group 111, variant 10): group, NL; the two smaller
# diameters use 12.5 m instead of 30 m rolls
SELVO_ROLLS = {60: [("0050", 50000), ("0016", 16500), ("0012", 12500)],
               80: [("0050", 50000), ("0016", 16500), ("0012", 12500)],
               110: [("0050", 50000), ("0030", 30000), ("0016", 16500)]}
TORVEL_PIPES = [(955, "10080955"), (455, "10080455"), (288, "10080288"), (205, "10080205")]
TORVEL_BENDS = [("Bogen45", 45, "10081045"), ("Messrevisionsbogen", 87, "10081187"),
                ("Revisionsbogen", 87, "10081087"), ("Bogen87", 87, "10081287")]
ANGLES = [15, 30, 45]
SELVO_COLOURS = ["10", "1R 9016"]

# price per piece [EUR] = a + b * d [mm]; the "10" variant (installations of type AL, 300 mm and
# more) is 12 % dearer; plastic and liners are cheaper, the concentric systems dearer
PRICE = {"Rohr": (38.0, 0.42), "Anschlusselement": (26.0, 0.25), "Winkel": (30.0, 0.30),
         "Verstellwinkel": (55.0, 0.40), "Winkel87": (45.0, 0.35), "Bogen87": (45.0, 0.35),
         "T-Bogen": (70.0, 0.50), "Revisionsbogen": (95.0, 0.55), "Revisionswinkel": (98.0, 0.55),
         "Revisions-T-Winkel": (110.0, 0.60), "Stuetzwinkel": (85.0, 0.45),
         "LAS-Stuetzwinkel": (120.0, 0.50), "Stuetzwinkel-Platzhalter": (0.0, 0.0),
         "Stuetzbogen": (88.0, 0.45), "Anschlussbogen87": (48.0, 0.35), "Luftwinkel": (52.0, 0.30),
         "Messrevisionsbogen": (140.0, 0.0), "Abzweig": (90.0, 0.60), "Reduzierabzweig": (85.0, 0.55),
         "LAS-Abzweig": (130.0, 0.65), "Bodenteil": (120.0, 0.60), "Bogenstuetze": (60.0, 0.20),
         "Wandhalter": (25.0, 0.10), "VS-Revisionsbogen": (92.0, 0.55), "VS-Daemmung": (18.0, 0.12),
         "VS-Ueberdruckelement": (32.0, 0.20), "Bogen45": (62.0, 0.0)}
SYSTEM_FACTOR = {60: 1.3, 76: 1.0, 80: 1.05, 100: 0.5, 110: 0.45, 180: 1.6, 185: 0.8, 190: 0.9, 200: 1.7,
                 300: 0.4, 310: 0.42, 320: 1.2}


def price(role, system, d, variant="00", length_factor=1.0):
    a, b = PRICE[role]
    p = (a + b * d) * SYSTEM_FACTOR.get(system, 1.0) * length_factor
    if variant == "10" and system in (76, 80):
        p *= 1.12
    return round(p, 2)


PLASTIC = (100, 110, 300, 310, 320)


def weight(system, kind, d, length_mm=0):
    """Stainless steel double wall: about 0.012 kg per mm diameter and metre, polypropylene a
    quarter of it; fittings by size."""
    f = 0.25 if system in PLASTIC else 1.0
    if kind in (1, 4, 8):
        return round(f * 0.012 * d * max(length_mm, 100) / 1000.0 + 0.1, 3)
    return round(f * 0.004 * d + 0.3, 3)


class Catalogue:
    def __init__(self):
        self.articles = {}   # number -> ARTIKEL row
        self.masze = {}      # number -> MASZE row
        self.sysarti = []    # rows
        self.table = []      # catalogue table rows
        self.ident = 4012000

    def add(self, system, role, size, d, variant, number, text, nl, kind=None, dm2=0, eur=None,
            length=0, systems=None, artgr=None, sort=None):
        """One catalogue article (several catalogue roles may name the same number)."""
        kind = kind or ROLES.get(role, (2, 20, 29, ""))[0]
        self.table.append(dict(SYSNR=system, ROLLE=role, GROESSE=size, DURCHM=d, VARIANTE=variant,
                               ARTNR=number))
        if number in self.articles:
            return
        position = ROLES.get(role, (kind, 20, 29, ""))[2]
        if sort is None:
            sort = f"{position:02d}{int(size) % 10000:04d}{variant[:2] if variant else '00'}"[:8]
        self.ident += 7
        if eur is None:
            eur = price(role if role in PRICE else "Winkel", system, d, variant)
        abbr = "".join(ch for ch in role.upper() if ch.isalpha())[:4]
        group_code, system_name = (SYSTEMS[system][2], SYSTEMS[system][1]) if system in SYSTEMS else ("ZUB", "Zubehör")
        match = f"{group_code}{abbr}{size}-{d}{'A' if variant == '10' and system in (76, 80) else ''}"[:15]
        designation = f"{text} DN {d}" if d else text
        self.articles[number] = dict(
            ARTNR=number, SYSNR=system, MATCH=match, DURCHM=d, DM2=dm2, SORT=sort,
            ARTBEZ1=designation[:64], ARTBEZ2=system_name + (f", Variante {variant}" if variant not in
                                                                     ("", "00") else ""),
            ARTGR=artgr if artgr is not None else ROLES.get(role, (0, 20))[1], ME=1, PE=1, EURO=eur,
            VKPREIS=round(eur * DM_PER_EURO + 1e-9, 2), MASZNR=kind, ZUSATZ=SUPPLEMENT.get(role, ""),
            IDENTNR=f"{self.ident:07d}", GEWICHT=weight(system, kind, d, length), ENABLE=1)
        labels = KINDS[kind][1]
        values = {"NL": nl, "DN": d, "L": length, "Winkel": size if kind in (2, 3, 7) else 0, "DN2": dm2,
                  "Muffe": 63 if kind == 1 else 0, "H": 0, "Dicke": 40 if kind == 6 else 0, "A": 0}
        m = dict(ZUORDNR=kind, MUFFE=1 if kind == 1 else 0, ARTNR=number)
        for i, label in enumerate(labels):
            m[f"M{i + 1}"] = float(values.get(label, 0))
        self.masze[number] = m
        for s in systems or [system]:
            self.assign(s, number, d, sort)

    def assign(self, system, number, d, sort):
        row = dict(SYSNR=system, ARTNR=number, DURCHM=d, SORT=sort)
        if row not in self.sysarti:
            self.sysarti.append(row)


def five(family, group, first, code, variant):
    return f"{family} {group} {first} {code} {variant}"


def build_catalogue():
    cat = Catalogue()
    # family codes and the special-part prefix are catalogue rows of their own
    for s, fam in sorted(FAMILIES.items()):
        cat.table.append(dict(SYSNR=s, ROLLE="Familie", GROESSE=0, DURCHM=0, VARIANTE="", ARTNR=fam))
    for s, prefix in sorted(SECOND_FAMILY.items()):
        cat.table.append(dict(SYSNR=s, ROLLE="Zweite Familie", GROESSE=0, DURCHM=0, VARIANTE="", ARTNR=prefix))
    cat.table.append(dict(SYSNR=0, ROLLE="Sonderteil-Praefix", GROESSE=0, DURCHM=0, VARIANTE="",
                          ARTNR=SPECIAL_PREFIX))

    # Dolvex (76) and Pasmir (80): pipes, fittings and connecting-piece parts per diameter
    for s in (76, 80):
        fam = FAMILIES[s]
        for d in SYSTEMS[s][6]:
            c = diameter_code(s, d)
            for v in (["00", "10"] if d >= 300 else ["00"]):
                for group, nl in PIPES[s]:
                    cat.add(s, "Rohr", int(group), d, v, five(fam, "100", group, c, v),
                            f"Rohrelement {int(group)} mm", nl, length=nl,
                            eur=price("Rohr", s, d, v, max(int(group), 333) / 1000.0 + 0.1),
                            systems=[s] + ([185, 190] if s == 76 and d in SYSTEMS[185][6] else []))
                cat.add(s, "Anschlusselement", 400, d, v, five(fam, "110", "0400", c, v),
                        "Anschlusselement 400 mm", 400 - (63 if s == 76 else 67), length=400)
                for a in ANGLES:
                    cat.add(s, "Winkel", a, d, v, five(fam, "200", f"{a:04d}", c, v), f"Winkel {a}°",
                            60 + a)
                cat.add(s, "Revisionsbogen", 87, d, v, five(fam, "240", "0087", c, v),
                        "Revisionsbogen 87° mit Deckel", 150)
                cat.add(s, "VS-Revisionsbogen", 87, d, v, five(fam, "250", "0087", c, v),
                        "Revisionsbogen 87° für Verbindungsstück", 150)
                cat.add(s, "Abzweig", 87, d, v, five(fam, "300", "0087", c, v), "Abzweig 87°", d + 100,
                        dm2=d)
                cat.add(s, "Abzweig", 45, d, v, five(fam, "300", "0045", c, v), "Abzweig 45°", d + 140,
                        dm2=d)
                if s == 76:
                    for a in (30, 45):
                        cat.add(s, "Verstellwinkel", a, d, v, five(fam, "210", f"{a:04d}", c, v),
                                f"Winkel verstellbar 0-{a}°", 110)
                    cat.add(s, "Winkel87", 87, d, v, five(fam, "220", "0087", c, v), "Winkel 87°", 150)
                    cat.add(s, "T-Bogen", 87, d, v, five(fam, "230", "0087", c, v), "T-Bogen 87°", 160)
                    if d <= 180:
                        cat.add(s, "T-Bogen", 90, d, v, five(fam, "230", "0090", c, v), "T-Bogen 90°", 160)
                    cat.add(s, "Abzweig", 90, d, v, five(fam, "300", "0090", c, v), "Abzweig 90°", d + 100,
                            dm2=d)
                    if v == "00":  # parts without an AL variant
                        cat.add(s, "Bodenteil", 0, d, "00", five(fam, "400", "0000", c, "00"),
                                "Bodenteil groß mit Kondensatablauf", 120)
                        cat.add(s, "Bogenstuetze", 0, d, "00", five(fam, "410", "0000", c, "00"),
                                "Bogenstütze groß", 0)
                        cat.add(s, "Wandhalter", 0, d, "00", five(fam, "420", "0000", c, "00"), "Wandhalter",
                                0)
                        cat.add(s, "VS-Daemmung", 0, d, "00", five(fam, "500", "0000", c, "00"),
                                "Dämmschale Verbindungsstück, je m", 0, length=1000)
                    for size in (60, 70, 80, 90, 100, 110, 113, 130, 150):
                        if size < d:
                            cat.add(s, "Reduzierabzweig", size, d, v, five(fam, "310", f"{size:04d}", c, v),
                                    f"Reduzierabzweig auf DN {size}", d + 100, dm2=size)
                    if d <= 150:
                        cat.add(s, "Revisionswinkel", 87, d, "", f"{SECOND_FAMILY[s]}{c}087",
                                "Revisionswinkel 87° mit Deckel", 150)
                        cat.add(s, "Revisions-T-Winkel", 87, d, "", f"{SECOND_FAMILY[s]}{c}187",
                                "Revisions-T-Winkel 87° mit Deckel", 160)
                else:
                    cat.add(s, "Bogen87", 87, d, v, five(fam, "220", "0087", c, v), "Bogen 87°", 150)
                    cat.add(s, "Revisionsbogen", 80, d, v, five(fam, "240", "0080", c, v),
                            "Revisionsbogen 87° mit Deckel, kurz", 120)
                    cat.add(s, "LAS-Abzweig", 87, d, v, five(fam, "320", "0087", c, v), "Abzweig LAS 87°",
                            d + 120, dm2=d)
                    if v == "00":
                        cat.add(s, "VS-Ueberdruckelement", 0, d, "00", five(fam, "510", "0000", c, "00"),
                                "Überdruckelement Verbindungsstück", 90, length=150)
                    if d <= 150:
                        cat.add(s, "LAS-Stuetzwinkel", 87, d, "", f"{SECOND_FAMILY[s]}{c}287",
                                "Stützwinkel LAS 87°", 150)
        if s == 80:
            cat.add(80, "Stuetzwinkel", 87, 80, "00", five(fam, "260", "0087", "0080", "00"),
                    "Stützwinkel 87° für Torvel-Anschluss", 150)
            cat.add(80, "Stuetzwinkel-Platzhalter", 87, 0, "", f"{SECOND_FAMILY[80]}00xxxxx",
                    "Stützwinkel nach Angabe (Durchmesser angeben)", 0, eur=0.0)

    # Keldrix SL (110): whole-metre pipes and branches like Dolvex
    fam = FAMILIES[110]
    for d in SYSTEMS[110][6]:
        c = diameter_code(110, d)
        cat.add(110, "Rohr", 1, d, "00", five(fam, "100", "0001", c, "00"), "Rohr 1000 mm", 1000,
                length=1000, eur=price("Rohr", 110, d))
        for a in (45, 87, 90):
            cat.add(110, "Abzweig", a, d, "00", five(fam, "300", f"{a:04d}", c, "00"), f"Abzweig {a}°",
                    d + 100, dm2=d)
        for size in (60, 70, 80, 90, 100, 110, 113, 130, 150):
            if size < d:
                cat.add(110, "Reduzierabzweig", size, d, "00", five(fam, "310", f"{size:04d}", c, "00"),
                        f"Reduzierabzweig auf DN {size}", d + 100, dm2=size)

    # Keldrix PRO (100): ten-digit numbers
    cat.add(100, "Rohr", 6000, 80, "", f"{KELDRIX_PRO_PREFIX}0080600", "Flexrohr PP Rolle 6 m", 6000,
            kind=8, length=6000, eur=price("Rohr", 100, 80, length_factor=6.0))
    cat.add(100, "Grundelement", 0, 80, "", f"{KELDRIX_PRO_PREFIX}0080100", "Grundelement mit Stützbogen",
            0, kind=5, eur=96.0)
    cat.add(100, "Reinigungselement", 0, 80, "", f"{KELDRIX_PRO_PREFIX}0080200", "Reinigungselement",
            250, kind=7, eur=58.5)

    # ZIRO-Plus (180), DORVIK (200), Selvo starr (310), Selvo konzentrisch (320): pipes and bends
    for s in (180, 200, 310, 320):
        fam = FAMILIES[s]
        for d in SYSTEMS[s][6]:
            c = diameter_code(s, d)
            variants = SELVO_COLOURS if s == 320 else ["10" if s == 310 else "00"]
            for v in variants:
                for group, nl in PIPES[s]:
                    cat.add(s, "Rohr", int(group), d, v, five(fam, "100", group, c, v),
                            f"Rohrelement {int(group)} mm", nl, length=nl,
                            eur=price("Rohr", s, d, v, max(int(group), 250) / 1000.0 + 0.1))
                if s == 180:
                    continue
                for a in ANGLES:
                    cat.add(s, "Winkel", a, d, v, five(fam, "200", f"{a:04d}", c, v),
                            f"Bogen {a}°" if s != 200 else f"Winkel {a}°", 60 + a)
                cat.add(s, "Bogen87", 87, d, v, five(fam, "220", "0087", c, v), "Bogen 87°", 150)
                if s == 200:
                    cat.add(s, "Luftwinkel", 125, d, v, five(fam, "270", "0125", c, v), "Zuluftwinkel", 150)
                    cat.add(s, "Abzweig", 125, d, v, five(fam, "330", "0125", c, v), "Abzweig LAS", d + 150,
                            dm2=d)
                elif s == 310:
                    cat.add(s, "Anschlussbogen87", 87, d, v, five(fam, "250", "0087", c, v),
                            "Anschlussbogen 87°", 150)
                    cat.add(s, "Stuetzbogen", 87, d, v, five(fam, "260", "0087", c, v),
                            "Stützbogen 87° mit Auflageschiene", 150)
                else:
                    cat.add(s, "Stuetzbogen", 0, d, v, five(fam, "260", "0000", c, v),
                            "Stützbogen konzentrisch", 150)

    # ZIRO Unterdruck / Überdruck (185, 190): pipes of the Dolvex family (assigned above), fittings
    # of their own family
    fam = FAMILIES[185]
    for s in (185, 190):
        for d in SYSTEMS[s][6]:
            c = diameter_code(s, d)
            group = "200" if s == 185 else "201"
            for a in ANGLES:
                cat.add(s, "Winkel", a, d, "00", five(fam, group, f"{a:04d}", c, "00"), f"Bogen {a}°", 60 + a)
            cat.add(s, "Bogen87", 87, d, "00", five(fam, "22" + group[2], "0087", c, "00"), "Bogen 87°", 150)
            for group_pipe, nl in PIPES[76]:
                cat.table.append(dict(SYSNR=s, ROLLE="Rohr", GROESSE=int(group_pipe), DURCHM=d, VARIANTE="00",
                                      ARTNR=five(FAMILIES[76], "100", group_pipe, c, "00")))

    # Selvo flex (300): rolls
    fam = FAMILIES[300]
    for d in SYSTEMS[300][6]:
        c = diameter_code(300, d)
        for group, nl in SELVO_ROLLS[d]:
            cat.add(300, "Rohr", int(group), d, "10", five(fam, "111", group, c, "10"),
                    f"Flexrohr PP Rolle {nl / 1000:g} m", nl, kind=8, length=nl,
                    eur=price("Rohr", 300, d, length_factor=nl / 1000.0))

    # Torvel (60): eight-digit numbers, no diameter code
    for nl, number in TORVEL_PIPES:
        cat.add(60, "Rohr", nl, 80, "", number, f"Schamotterohr mit Mantelstein, {nl} mm", nl, length=nl,
                eur=round(48.0 + nl * 0.055, 2))
    for role, a, number in TORVEL_BENDS:
        kind = 7 if "revision" in role.lower() else 2
        cat.add(60, role, a, 80, "", number, {"Bogen45": "Bogen 45°", "Messrevisionsbogen": "Mess-Revisionsbogen 87°",
                                              "Revisionsbogen": "Revisionsbogen 87°", "Bogen87": "Bogen 87°"}[role],
                120, kind=kind, eur=price(role, 60, 80))

    # the fitting rules of the extension (boiler adaptors, transitions, fixings, roof parts, silencers,
    # inspection and cleaning parts, consumables)
    fitting_articles.add_fittings(cat, sys.modules[__name__])
    # bottom, inspection, connection and top parts, base kits and sets of every system
    base_packages.add_base_packages(sys.modules[__name__], cat)
    return cat


# --- the version record, special articles, cost positions -----------------------------------------
VERSION = "Katalog Ziegler & Roth / Keldrix / Selmark 2026-1"

SPECIAL = [
    ("SN-4711", 76, "SNDOLVEXKOPF", 200, "Kopfabdeckung Sonderanfertigung", "Edelstahl, nach Aufmaß", 148.00, 6.2),
    ("SN-4712", 80, "SNPASMIRKONS", 150, "Wandkonsole verstärkt", "Ausladung 350 mm", 96.50, 4.8),
    ("SN-5001", 0, "SNSCHILD", 0, "Typenschild Abgasanlage", "graviert", 12.80, 0.1),
    ("FREMD-01", 0, "FREMDREGEN", 180, "Regenhaube Fremdfabrikat", "Kupfer", 84.00, 2.5),
]

EXTRA = [
    ("Lieferung frei Baustelle", 65.00),
    ("Montage der Abgasanlage, je Stunde", 58.00),
    ("Gerüststellung bis 10 m Höhe", 420.00),
    ("Entsorgung Altanlage", 95.00),
    ("Anfahrt Kundendienst", 39.50),
]

CUSTOMER_NUMBERS = ["10017", "10022", "10031", "10045", "10058", "10063", "10079", "10084"]
MORE_CUSTOMERS = [
    ("HEIZBAU", "Heizbau Kranich GmbH", "Heizung und Solar", "Mühlweg 22", "79108", "Freiburg im Breisgau",
     "0761 553210", "Frau Kranich", "info@heizbau-kranich.example", "", "7"),
    ("DACHFIX", "Dachdeckerei Fix & Söhne", "", "Schieferweg 5", "54290", "Trier", "0651 99870", "Herr Fix",
     "", "0160 5512345", "3"),
]


MATCH_WIDTH = 15  # field MATCH of ARTIKEL


def unique_match_codes(cat):
    """Gives every article a match code of its own: the ordering basket and the tender name an
    article by it. Composite articles keep theirs (the catalogue table and composite_articles.ini
    name them by it); of the others sharing a code, the one with the lowest number keeps it and
    the rest get a letter (B, C, ...) at its end."""
    fixed = {row["ARTNR"]: row["VARIANTE"] for row in cat.table if row["ROLLE"] == "Verbundartikel"}
    taken = set(fixed.values())
    for number in sorted(cat.articles):
        article = cat.articles[number]
        if number in fixed:
            continue
        code = article["MATCH"]
        if code in taken:
            for letter in "BCDEFGHIJKLMNOPQRSTUVWXYZ":
                candidate = code[:MATCH_WIDTH - 1] + letter
                if candidate not in taken:
                    code = candidate
                    break
            else:
                raise SystemExit(f"no free match code for {number} ({article['MATCH']})")
            article["MATCH"] = code
        taken.add(code)


def run():
    cat = build_catalogue()
    unique_match_codes(cat)
    write_csv('SYSTEMS', [dict(SYSNR=s, HERST=v[0], BEZEICH=v[1], DURCHM="|".join(str(d) for d in v[6]),
                               ENABLE=1, AUS_KURZ=v[7], AUS_LANG=v[8], WG=v[2], ZUBEHOER=0, POS=v[3], VERB=v[4],
                               SCHORN=v[5]) for s, v in sorted(SYSTEMS.items(), key=lambda i: i[1][3])])
    articles = sorted(cat.articles.values(), key=lambda a: (a["SYSNR"], a["DURCHM"], a["SORT"], a["ARTNR"]))
    articles.append(dict(ARTNR="XXX", ARTBEZ1=VERSION, ENABLE=0))
    write_csv('ARTIKEL', articles)
    write_csv('MASZE', sorted(cat.masze.values(), key=lambda m: m["ARTNR"]))
    write_csv('SYSARTI', sorted(cat.sysarti, key=lambda r: (r["SYSNR"], r["DURCHM"], r["SORT"], r["ARTNR"])))
    write_csv('ZUORD', [dict(ZUORDNR=k, BEZEICH=name, **{f"M{i + 1}": label for i, label in enumerate(labels)})
                        for k, (name, labels) in sorted(KINDS.items())])
    write_csv('SONDERAR', [dict(ARTNR=nr, SYSNR=s, MATCH=match, DURCHM=d, SORT="900000", ARTBEZ1=b1, ARTBEZ2=b2,
                                ARTGR=90, ME=1, PE=1, EURO=eur, VKPREIS=round(eur * DM_PER_EURO + 1e-9, 2),
                                MASZNR=0, ZUSATZ="", GEWICHT=kg)
                           for nr, s, match, d, b1, b2, eur, kg in SPECIAL])
    write_csv('EXTRA', [dict(NUMMER=i + 1, BEZEICH=text, EURO=eur, PREIS=round(eur * DM_PER_EURO + 1e-9, 2))
                        for i, (text, eur) in enumerate(EXTRA)])

    # the calculation program's places, remarks, users and addresses in the tender layouts
    write_raw('PLZORT', read_calc_csv('PLZORT'))
    write_raw('BEMERKUN', read_calc_csv('BEMERKUN'))
    users = read_calc_csv('ZNTANWENDER')
    for i, u in enumerate(users):
        u["SNR"] = f"VELK-2026-{i + 1:04d}"
    write_raw('ZNTANWENDER', users)
    addresses = read_calc_csv('ADRESSE')
    for a, nr in zip(addresses, CUSTOMER_NUMBERS):
        a["KUNDENNR"] = nr
    for (match, n1, n2, street, plz, place, tel, contact, mail, mobile, group), nr in zip(
            MORE_CUSTOMERS, CUSTOMER_NUMBERS[len(addresses):]):
        addresses.append(dict(MATCH=match, NAME1=n1, NAME2=n2, NAME1_SOUN=calc.phonetic_key(n1), STRASSE=street, PLZ=plz,
                              ORT=place, LAND="Deutschland", TELEFON=tel, ANSPRECH=contact, EMAIL=mail, DUMMY=group,
                              HANDY=mobile, KUNDENNR=nr))
    write_raw('ADRESSE', addresses)

    with open(os.path.join(HERE, 'catalogue.csv'), 'w', encoding='utf-8', newline='\n') as out:
        out.write("# The catalogue table: product system; article role; size (length group, angle or size in\n"
                  "# whole units, 0 when none); diameter [mm] (0 when none); variant; article number or code.\n"
                  "# Written by generate.py from the same definitions as the sample articles.\n")
        out.write("SYSNR;ROLLE;GROESSE;DURCHM;VARIANTE;ARTNR\n")
        seen = set()
        for r in cat.table:
            key = (r["SYSNR"], r["ROLLE"], r["GROESSE"], r["DURCHM"], r["VARIANTE"])
            if key in seen:
                raise SystemExit(f"catalogue table: {key} twice")
            seen.add(key)
            out.write(f"{r['SYSNR']};{r['ROLLE']};{r['GROESSE']};{r['DURCHM']};{r['VARIANTE']};{r['ARTNR']}\n")
    print(f"{len(cat.articles)} articles, {len(cat.sysarti)} assignments, {len(cat.table)} catalogue rows")


if __name__ == '__main__':
    run()
