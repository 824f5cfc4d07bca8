#!/usr/bin/env python3
"""Writes the sample tables whose values are computed: BRST, MATERIAL, MATKENNW, BAUART, QUERSCHN,
HERSTELL, WAERMEDB, SAUGER and ADRESSE (<name>.csv beside this script).

The other tables' CSV files are written by hand. Change the definitions here and run the script
again (python3 generate.py); the build reads only the CSV files. Field order, widths and decimals
come from schema.txt, so a value that does not fit stops the script.
"""
import math
import os
import re

import fuels

HERE = os.path.dirname(os.path.abspath(__file__))


# --- schema and CSV -------------------------------------------------------------------------------
def read_schema(path=os.path.join(HERE, 'schema.txt')):
    tables, cur = {}, None
    for line in open(path, encoding='utf-8'):
        w = line.split()
        if not w or w[0].startswith('#'):
            continue
        if w[0] == 'TABLE':
            cur = tables.setdefault(w[1], [])
        elif w[0] == 'FIELD':
            cur.append((w[1], w[2], int(w[3]), int(w[4])))
    return tables


SCHEMA = read_schema()


def cell(value, ftype, width, dec, name):
    if value is None or value == '':
        return ''
    if ftype == 'N':
        text = f"{value:.{dec}f}" if dec else str(int(round(value)))
        if len(text) > width:
            raise SystemExit(f"{name}: {value} does not fit N {width}.{dec}")
        return text
    if ftype == 'L':
        return 'T' if value else 'F'
    text = str(value)
    if ftype == 'M':
        text = text.replace('\\', '\\\\').replace('\r', '\\r').replace('\n', '\\n').replace('\t', '\\t')
    elif len(text.encode('cp1252')) > width:
        raise SystemExit(f"{name}: '{text}' longer than C {width}")
    if ';' in text or '"' in text:
        text = '"' + text.replace('"', '""') + '"'
    return text


def write_csv(table, rows, schema=None, folder=HERE):
    """Writes <folder>/<table>.csv in the field order of `schema` (default: this folder's)."""
    fields = (schema or SCHEMA)[table]
    path = os.path.join(folder, table + '.csv')
    with open(path, 'w', encoding='utf-8', newline='\n') as out:
        out.write(';'.join(f[0] for f in fields) + '\n')
        for row in rows:
            unknown = set(row) - {f[0] for f in fields}
            if unknown:
                raise SystemExit(f"{table}: unknown fields {unknown}")
            out.write(';'.join(cell(row.get(n), t, w, d, f"{table}.{n}") for n, t, w, d in fields) + '\n')


# --- phonetic key (the address and heat-generator dialogs store it) --------------------------------
GROUPS = [("BP", "1"), ("GKQX", "2"), ("DT", "3"), ("L", "4"), ("MN", "5"), ("R", "6"), ("CZS", "7"),
          ("J", "8"), ("FV", "9")]


def phonetic_key(name):
    if not name:
        return ''
    s = ''.join(ch if ch == 'ß' else ch.upper() for ch in name)  # Windows-1252 letters; "ß" stays
    key, i, prev, n = s[0], 1, None, len(s)
    while len(key) < 4:
        if prev is not None and i < n - 1:
            while s[i] == prev and i < n - 1:
                i += 1
        if i >= n:
            key += '0'
        else:
            c = s[i]
            for letters, digit in GROUPS:
                if c in letters:
                    key += digit
                    break
            prev = c
        i += 1
    return key


# --- fuels ----------------------------------------------------------------------------------------
# BRSTNR: name (C 20), composition, group (1 wood, 2 coal and coke, 3 oil, 4 gas), ATMO, lists
# (A general, O open fireplace, L exhaust-air system, B every fuel), CO2 proposals FX1..FX3 and the
# dew-point allowance FS1 (K; FS2 0 throughout).
FUEL_ROWS = [
    (0, "Erdgas H Gebläse", 'natural gas H', 4, 0, "A L B", (8.5, 0.04, 9.5), 0.0),
    (1, "Erdgas H atmosph.", 'natural gas H', 4, 1, "A O L B", (5.0, 0.05, 6.0), 0.0),
    (2, "Stadtgas Gebläse", 'town gas', 4, 0, "B", (8.0, 0.04, 9.0), 0.0),
    (3, "Stadtgas atmosph.", 'town gas', 4, 1, "B", (4.8, 0.05, 5.5), 0.0),
    (4, "Flüssiggas Gebläse", 'liquefied gas', 4, 0, "A L B", (10.0, 0.03, 10.8), 0.0),
    (5, "Flüssiggas atmosph.", 'liquefied gas', 4, 1, "A O L B", (6.0, 0.05, 7.0), 0.0),
    (6, "Heizöl EL", 'heating oil EL', 3, 0, "A L B", (11.5, 0.06, 13.0), 10.0),
    (7, "HEL schwefelarm", 'heating oil EL low sulphur', 3, 0, "A L B", (11.5, 0.06, 13.0), 3.0),
    (8, "Schweröl 4 % S", 'heavy oil 4 % S', 3, 0, "A L B", (12.0, 0.05, 13.5), 25.0),
    (9, "Schweröl 2 % S", 'heavy oil 2 % S', 3, 0, "A L B", (12.0, 0.05, 13.5), 20.0),
    (10, "Schweröl 1 % S", 'heavy oil 1 % S', 3, 0, "A L B", (12.0, 0.05, 13.5), 15.0),
    (11, "Scheitholz", 'wood logs', 1, 0, "A O L B", (6.0, 2.0, 0.0), 0.0),
    (12, "Holzbriketts", 'wood briquettes', 1, 0, "A O L B", (6.5, 2.0, 0.0), 0.0),
    (13, "Holzpellets", 'wood pellets', 1, 0, "A L B", (8.0, 1.3, 0.0), 0.0),
    (14, "Koks", 'coke', 2, 0, "A L B", (5.5, 2.0, 0.0), 15.0),
    (15, "Steinkohle", 'hard coal', 2, 0, "A L B", (5.5, 2.0, 0.0), 20.0),
    (16, "Braunkohlenbriketts", 'lignite briquettes', 2, 0, "A O L B", (5.0, 2.0, 0.0), 15.0),
    (17, "Holzhackschnitzel", 'wood chips', 1, 0, "A L B", (7.0, 1.6, 0.0), 0.0),
]
FUEL_NAME = {r[0]: r[1] for r in FUEL_ROWS}
RESID_BASE, RESID1_BASE = 30600, 30620


def fuel_coefficients(key):
    c = fuels.coefficients(fuels.FUELS[key])
    c.update(fuels.PUBLISHED.get(key, {}))  # published values win
    return c


def brst_rows():
    rows = []
    for nr, name, key, group, atmo, lists, fx, fs1 in FUEL_ROWS:
        c = fuel_coefficients(key)
        rows.append(dict(
            BRST=name, BRSTNR=nr, RESID=RESID_BASE + nr, GRUPPE=group, CO2MAX=c['CO2MAX'], FM1=c['FM1'],
            FM2=c['FM2'], FR_OK=c['FR_OK'], FR_MK=c['FR_MK'], FC0=c['FC0'], FC1=c['FC1'], FC2=c['FC2'],
            FC3=c['FC3'], FW=c['FW'], FS1=fs1, FS2=0.0, FX1=fx[0], FX2=fx[1], FX3=fx[2], ATMO=atmo,
            FLAG_A=int('A' in lists), FLAG_O=int('O' in lists), FLAG_L=int('L' in lists),
            FLAG_B=int('B' in lists), RESID1=(RESID1_BASE + nr) if 'O' in lists else RESID_BASE + nr,
            RESID2=RESID_BASE + nr, AKTIV=True, HU=c['HU']))
    return rows


# --- materials ------------------------------------------------------------------------------------
# MATNR: name, uses (L still air, E inner pipe, S shaft, D insulation, W wall), conductivity
# [W/(m K)] by temperature [C] (a single value: independent of temperature).
MATERIALS = [
    (1, "Stahl, unlegiert", "E", [(20, 50.0), (100, 49.0), (200, 47.0), (300, 44.0), (400, 41.0), (500, 38.0)]),
    (2, "Edelstahl 1.4404", "E", [(20, 15.0), (100, 16.3), (200, 17.5), (300, 18.8), (400, 20.0), (500, 21.3)]),
    (3, "Stahlblech", "E", [(20, 50.0), (100, 49.0), (200, 47.0), (300, 44.0), (400, 41.0), (500, 38.0)]),
    (4, "Aluminium", "E", [(20, 220.0), (100, 225.0), (200, 230.0), (300, 235.0)]),
    (5, "Polypropylen (PP)", "E", [(20, 0.22), (60, 0.22), (100, 0.21), (120, 0.21)]),
    (6, "PVDF", "E", [(20, 0.19), (100, 0.19), (160, 0.18)]),
    (10, "Schamotte", "ES", [(20, 1.00), (200, 1.05), (400, 1.15), (600, 1.25)]),
    (11, "Keramik, glasiert (FU)", "E", [(20, 1.20), (200, 1.25), (400, 1.30), (600, 1.40)]),
    (12, "Leichtbeton (Mantelstein)", "SW", 0.32),
    (13, "Normalbeton", "SW", 2.10),
    (14, "Vollziegel", "SW", 0.81),
    (15, "Kalksandstein", "SW", 0.99),
    (16, "Porenbeton", "W", 0.16),
    (17, "Gipskartonplatte", "SW", 0.25),
    (18, "Gipsfaserplatte", "SW", 0.32),
    (19, "Holz (Nadelholz)", "W", 0.13),
    (20, "Kalkzementputz", "W", 0.87),
    (21, "Calciumsilikatplatte", "SD", [(20, 0.060), (200, 0.075), (400, 0.095), (600, 0.120)]),
    (30, "Mineralwolle (Matte)", "D", [(10, 0.035), (50, 0.040), (100, 0.047), (150, 0.055), (200, 0.065),
                                       (250, 0.077), (300, 0.090), (400, 0.121)]),
    (31, "Glaswolle", "D", [(10, 0.035), (50, 0.041), (100, 0.050), (150, 0.060), (200, 0.072), (250, 0.087)]),
    (32, "Keramikfaser", "D", [(200, 0.060), (400, 0.090), (600, 0.130), (800, 0.180)]),
    (33, "Perlite-Schüttung", "D", [(20, 0.055), (200, 0.070), (400, 0.090)]),
    (36, "Mineralwolle-Rohrschale", "D", [(10, 0.034), (50, 0.039), (100, 0.045), (150, 0.052), (200, 0.061),
                                          (250, 0.072), (300, 0.084), (350, 0.098), (400, 0.114)]),
    (43, "ruhende Luftschicht", "L", None),
]


def still_air_resistance(t, s):
    """Thermal resistance [m2 K/W] of a still air layer of thickness s [m] at t [C] (the formula the
    wall calculation uses for still air, so table and formula agree)."""
    s = min(s, 0.05)
    r = (0.1165 - 0.000488 * t + 6.5e-7 * t * t) + (4.36 - 0.0351 * t + 8.2e-5 * t * t) * s \
        - (58 - 0.46 * t + 0.0011 * t * t) * s * s
    return round(r, 3)


def material_rows():
    mat, kennw = [], []
    for nr, name, uses, lam in MATERIALS:
        mat.append(dict(BEZ=name, MATNR=nr, LUFT='L' in uses, EROHR='E' in uses, SCHACHT='S' in uses,
                        DAEMM='D' in uses, WAND='W' in uses))
        if lam is None:  # still air: four temperature groups of five thicknesses
            for t in (40, 100, 200, 300):
                for s in (0.01, 0.02, 0.03, 0.04, 0.05):
                    kennw.append(dict(MATNR=nr, WDW=still_air_resistance(t, s), WLZ=0.0, TEMP=t, SDICKE=s))
        elif isinstance(lam, float):
            kennw.append(dict(MATNR=nr, WDW=0.0, WLZ=lam, TEMP=0.0, SDICKE=0.0))
        else:
            for t, v in lam:
                kennw.append(dict(MATNR=nr, WDW=0.0, WLZ=v, TEMP=t, SDICKE=0.0))
    return mat, kennw


# --- manufacturers --------------------------------------------------------------------------------
# HNR: name, short name (NAME), kind (VONWAS: 1 heat generators, 2 product systems, 3 fans),
# street, postcode, place, phone
MAKERS = [
    (501, "Kaminwerk Quellbach GmbH", "", 2, "Ziegeleistraße 4", 57399, "Quellbach", "02721 4471-0"),
    (502, "Edelrohr Systemtechnik GmbH", "EDELROHR", 2, "Am Walzwerk 12", 58636, "Iserfeld", "02371 90880"),
    (503, "Keldrix Kunststofftechnik GmbH", "KELDRIX", 2, "Industriering 7", 49393, "Lohbrügge", "04442 8013-0"),
    (504, "Torvel Schornsteinwerke KG", "TORVEL", 2, "Tonweg 21", 92637, "Weidenbach", "0961 48890"),
    (517, "Vogt Anschlusstechnik GmbH", "", 2, "Gewerbepark Süd 3", 73479, "Ellwangen-Rindelbach",
     "07961 5540"),
    (524, "Ziegler & Roth Abgastechnik GmbH", "ZIRO Abgastechnik", 2, "Rothweg 2", 36043, "Fuldatal-Süd",
     "0661 290770"),
    (601, "Aerolux Zugtechnik GmbH", "", 3, "Lüfterstraße 9", 32257, "Bünde-Nord", "05223 61190"),
    (602, "Saugwerk Hentschel KG", "", 3, "Mühlenweg 30", 6020, "Innsbruck", "+43 512 340118"),
    # heat-generator manufacturers: numbers from 5000 in the order of the records
    (5000, "Thermowerk Lindner", "", 1, "Brennerstraße 1", 35683, "Dillstadt", "02771 6600"),
    (5001, "Kesselbau Hofmann & Söhne", "", 1, "Kesselweg 15", 95030, "Hofstetten", "09281 77120"),
    (5002, "Nordstern Heiztechnik", "", 1, "Hafenstraße 88", 24937, "Flensholm", "0461 31080"),
    (5003, "Ofenmanufaktur Brandl", "", 1, "Kachelgasse 3", 94469, "Deggenau", "0991 24601"),
    (5004, "Pelletec Bioheizung GmbH", "", 1, "Sägewerkstraße 5", 83395, "Freilassach", "08654 4770"),
    (5005, "Holzkessel Weinberger", "", 1, "Forststraße 11", 4600, "Wels-Land", "+43 7242 61880"),
]


# --- product systems ------------------------------------------------------------------------------
def klassi(tmax, pue, fu, corrosion, soot, distance, wdw):
    return f"T{int(tmax):03d}-{'P1' if pue else 'N1'}-{'W' if fu else 'D'}{corrosion}-" \
           f"{'G' if soot else 'O'}{distance:02d}-R{int(wdw * 100 + 1e-9):02d}-"


def wdw_group(v):
    return 0 if v >= 0.65 else 1 if v >= 0.4 else 2 if v >= 0.22 else 3 if v >= 0.12 else 4


# SYSNR: designation, maker, uses, layers [(material, thickness)] for S1..S5, thermal resistance
# [m2 K/W], roughness inner / outer / shaft [m], highest temperature [C], largest bend angle,
# approval number, standard. Uses: V connecting piece, C chimney (single-walled section), S shaft,
# E inner pipe, F moisture resistant, P overpressure, L air-flue system with layers, N air-flue
# system closed, A top attachment, X computed resistance.
SYSTEMS = [
    (1, "Edelstahl-Innenrohr starr 0,6 mm", 502, "VEFP", [(2, 0.0006)], 0.0, (0.001, 0, 0.005), 400, 45,
     "Z-7.2-3105", "EN 1856-2"),
    (2, "Kunststoff-Innenrohr PP starr", 503, "VEFP", [(5, 0.002)], 0.0, (0.001, 0, 0.005), 120, 45,
     "Z-7.5-3210", "EN 14471"),
    (3, "Edelstahl-Innenrohr flexibel", 502, "EFP", [(2, 0.0004)], 0.0, (0.003, 0, 0.005), 400, 90,
     "Z-7.2-3106", "EN 1856-2"),
    (9, "Edelstahl doppelwandig, 25 mm Dämmung", 502, "VCFPAX", [(2, 0.0005), (36, 0.025), (2, 0.0005)], 0.48,
     (0.001, 0.001, 0.001), 450, 45, "Z-7.2-3110", "EN 1856-1"),
    (12, "Schamottekamin, 30 mm Dämmung, Leichtbetonmantel", 501, "C", [(10, 0.012), (36, 0.03), (12, 0.05)],
     0.65, (0.0015, 0.005, 0.005), 600, 30, "Z-7.1-3301", "EN 13063-1"),
    (13, "Keramik-Dreischalenkamin FU, 40 mm Dämmung", 501, "CF", [(11, 0.01), (36, 0.04), (12, 0.05)], 0.75,
     (0.0015, 0.005, 0.005), 600, 30, "Z-7.1-3302", "EN 13063-2"),
    (14, "Keramikkamin FU, hinterlüftet", 501, "CFP", [(11, 0.01), (36, 0.02), (12, 0.05)], 0.22,
     (0.0015, 0.005, 0.005), 400, 30, "Z-7.1-3303", "EN 13063-2"),
    (15, "Mauerwerksschornstein, Vollziegel 11,5 cm", 0, "C", [(14, 0.115)], 0.12, (0.005, 0.005, 0.005), 600,
     30, "", "DIN V 18160-1"),
    (16, "Schacht Leichtbeton 5 cm", 0, "S", [(12, 0.05)], 0.15, (0.005, 0.005, 0.005), 600, 0, "",
     "DIN V 18160-1"),
    (17, "Edelstahl doppelwandig, 50 mm Dämmung", 502, "VCFPAX", [(2, 0.0005), (36, 0.05), (2, 0.0005)], 0.85,
     (0.001, 0.001, 0.001), 600, 45, "Z-7.2-3111", "EN 1856-1"),
    (20, "EDELROHR EW einwandig 0,6 mm", 502, "VCEFP", [(2, 0.0006)], 0.0, (0.001, 0, 0.005), 600, 45,
     "Z-7.2-3120", "EN 1856-1"),
    (21, "EDELROHR DW 25", 502, "VCFPAX", [(2, 0.0005), (36, 0.025), (2, 0.0005)], 0.48, (0.001, 0.001, 0.001),
     450, 45, "Z-7.2-3121", "EN 1856-1"),
    (30, "EDELROHR DW 50", 502, "VCFPAX", [(2, 0.0005), (36, 0.05), (2, 0.0005)], 0.85, (0.001, 0.001, 0.001),
     600, 45, "Z-7.2-3122", "EN 1856-1"),
    (31, "EDELROHR FLEX", 502, "EFP", [(2, 0.0004)], 0.0, (0.003, 0, 0.005), 400, 90, "Z-7.2-3123",
     "EN 1856-2"),
    (24, "EDELROHR LAS Verbindungsstück konzentrisch", 502, "VFPL",
     [(2, 0.0005), None, None, (43, 0.0), (3, 0.0006)], 0.0, (0.001, 0.001, 0.001), 200, 90, "Z-7.2-3124",
     "EN 14989-2"),
    (25, "QK-KELDRIX PRO", 503, "VEFP", [(5, 0.002)], 0.0, (0.001, 0, 0.005), 120, 45, "Z-7.5-3250", "EN 14471"),
    (26, "KELDRIX FLEX PP flexibel", 503, "EFP", [(5, 0.0015)], 0.0, (0.002, 0, 0.005), 120, 90, "Z-7.5-3251",
     "EN 14471"),
    (52404, "KELDRIX LAS konzentrisch PP", 503, "VCFPLA", [(5, 0.002), None, None, (43, 0.0), (3, 0.0006)], 0.0,
     (0.001, 0.001, 0.001), 120, 45, "Z-7.5-3252", "EN 14471"),
    (22, "TORVEL Dreischalenkamin FU, 30 mm Dämmung", 504, "CF", [(11, 0.012), (36, 0.03), (12, 0.045)], 0.65,
     (0.0015, 0.005, 0.005), 600, 30, "Z-7.1-3401", "EN 13063-2"),
    (23, "TORVEL LAS Keramik mit Zuluftschacht", 504, "CFPL", [(11, 0.01), None, None, (43, 0.0), (12, 0.045)],
     0.0, (0.0015, 0.005, 0.005), 400, 30, "Z-7.1-3402", "EN 13063-3"),
    (43, "TORVEL Schacht Leichtbeton 4 cm", 504, "S", [(12, 0.04)], 0.12, (0.005, 0.005, 0.005), 600, 0,
     "Z-7.1-3403", "EN 1858"),
    (60, "Schacht Gipskarton F90, 2 x 12,5 mm", 0, "S", [(17, 0.025)], 0.10, (0.003, 0.003, 0.003), 400, 0,
     "", "DIN 4102-4"),
    (51722, "Verbindungsstück Stahlblech 2 mm", 517, "V", [(3, 0.002)], 0.0, (0.001, 0, 0.005), 600, 90, "",
     "EN 1856-2"),
    (51733, "Verbindungsstück Edelstahl einwandig (FU)", 517, "VFP", [(2, 0.0006)], 0.0, (0.001, 0, 0.005),
     400, 90, "Z-7.2-3131", "EN 1856-2"),
    (51744, "Verbindungsstück doppelwandig, 30 mm Dämmung", 517, "VFX", [(2, 0.0005), (36, 0.03), (3, 0.0006)],
     0.55, (0.001, 0.001, 0.001), 600, 90, "Z-7.2-3132", "EN 1856-2"),
    (52401, "DOLVEX einwandig", 524, "VCEF", [(2, 0.001)], 0.0, (0.001, 0, 0.005), 400, 45, "Z-7.2-3241",
     "EN 1856-1"),
    (52402, "PASMIR doppelwandig", 524, "VCFAX", [(2, 0.0006), (36, 0.032), (2, 0.0006)], 0.62,
     (0.001, 0.001, 0.001), 600, 45, "Z-7.2-3242", "EN 1856-1"),
    (52410, "ZIRO Unterdruck", 524, "VCEF", [(2, 0.0006)], 0.0, (0.001, 0, 0.005), 200, 45, "Z-7.2-3250",
     "EN 1856-1"),
    (52407, "ZIRO Unterdruck (mit Dämmung)", 524, "VCFX", [(2, 0.0005), (36, 0.025), (2, 0.0005)], 0.48,
     (0.001, 0.001, 0.001), 450, 45, "Z-7.2-3251", "EN 1856-1"),
    (52408, "ZIRO Überdruck", 524, "VCEFP", [(2, 0.0006)], 0.0, (0.001, 0, 0.005), 200, 45, "Z-7.2-3252",
     "EN 1856-1"),
    (52405, "ZIRO-Plus LAS", 524, "VCFPLA", [(2, 0.0005), None, None, (43, 0.0), (2, 0.0005)], 0.0,
     (0.001, 0.001, 0.001), 200, 45, "Z-7.2-3253", "EN 1856-1"),
    # the lines the tender program sells besides those above: DORVIK (air-flue PP), ZIRO-Plus L90 and
    # the three SELVO systems
    (29, "DORVIK LAS konzentrisch PP", 503, "VCFPLA", [(5, 0.002), None, None, (43, 0.0), (3, 0.0006)], 0.0,
     (0.001, 0.001, 0.001), 120, 45, "Z-7.5-3260", "EN 14471"),
    (52406, "DORVIK LAS Luft-Abgas-System PP", 503, "VCFPLA", [(5, 0.002), None, None, (43, 0.0), (3, 0.0006)],
     0.0, (0.001, 0.001, 0.001), 120, 45, "Z-7.5-3261", "EN 14471"),
    (52409, "ZIRO-Plus L90 LAS", 524, "VCFPLA", [(2, 0.0005), None, None, (43, 0.0), (2, 0.0005)], 0.0,
     (0.001, 0.001, 0.001), 200, 45, "Z-7.2-3254", "EN 1856-1"),
    (52411, "SELVO starr Edelstahl", 524, "VCEFP", [(2, 0.0006)], 0.0, (0.001, 0, 0.005), 200, 45, "Z-7.2-3260",
     "EN 1856-1"),
    (52412, "SELVO flex Edelstahl flexibel", 524, "EFP", [(2, 0.0004)], 0.0, (0.003, 0, 0.005), 200, 90,
     "Z-7.2-3261", "EN 1856-2"),
    (52413, "SELVO konzentrisch", 524, "VCFPLA", [(2, 0.0005), None, None, (43, 0.0), (2, 0.0005)], 0.0,
     (0.001, 0.001, 0.001), 200, 45, "Z-7.2-3262", "EN 1856-1"),
]

# Quick selection: template chimney types map to these numbers (the [QuickSpeed] defaults); each must
# be a system above.
QUICK_SELECTION = [13, 14, 9, 15, 12, 17, 1, 3, 2, 16]


def system_rows():
    rows = []
    for sysnr, name, maker, uses, layers, wdw, rough, tmax, maxw, znr, norm in SYSTEMS:
        row = dict(BEZEICHNUN=name, WDW=wdw, WDWGRUPPE=wdw_group(wdw), RAUHIGKEIT=rough[0], WDWINDEX=0,
                   MAXWINKEL=maxw, SYSNR=sysnr, VERWENDUNG=0, HERSTELLER=maker, TYP=0, ZNR=znr, KATINDEX=0,
                   VERB='V' in uses, FU='F' in uses, SCHACHT='S' in uses, EROHR='E' in uses, PUE='P' in uses,
                   LAS_HL='L' in uses, LAS_NHL='N' in uses, AUFSATZ='A' in uses, RAUSEN=rough[1], TMAX=tmax,
                   SCHORN='C' in uses, WDWCALC='X' in uses, SHFT_NH=False, SHFT_GLH=False, SHFT_GEH=False,
                   RSCHACHT=rough[2], CENR=f"0036-CPR-{sysnr:05d}" if znr else "", KLNORM=norm, GUELTIG="2030")
        for k in range(5):
            layer = layers[k] if k < len(layers) else None
            row[f"S{k + 1}"] = layer[0] if layer else 0
            row[f"W{k + 1}"] = layer[1] if layer else 0.0
        # WA: the first layer alone, else the three inner layers together
        used = [l for l in layers[:3] if l]
        row["WA"] = used[0][1] if len(used) == 1 else sum(l[1] for l in used)
        soot = tmax >= 400 and 'F' not in uses
        row["KLASSI"] = klassi(tmax, 'P' in uses, 'F' in uses, 2 if 'F' in uses else 3, soot,
                               50 if soot else 0, wdw)
        rows.append(row)
    numbers = {r["SYSNR"] for r in rows}
    for n in QUICK_SELECTION + [51722, 51744, 52410, 52407, 52401, 20, 21, 24, 25, 29, 52406, 52409, 52411, 52412,
                                52413]:
        assert n in numbers, n
    return rows


# --- cross-sections -------------------------------------------------------------------------------
SS = [0.080, 0.100, 0.113, 0.130, 0.150, 0.180, 0.200, 0.250, 0.300, 0.350, 0.400, 0.450, 0.500]
FLEX = [0.080, 0.100, 0.113, 0.130, 0.150, 0.180, 0.200, 0.250, 0.300]
PP = [0.060, 0.080, 0.100, 0.110, 0.125, 0.160, 0.200, 0.250]
PP_FLEX = [0.060, 0.080, 0.100, 0.110, 0.125, 0.160]
CONNECT = [0.080, 0.100, 0.110, 0.120, 0.130, 0.150, 0.160, 0.180, 0.200, 0.250]
CERAMIC = [0.120, 0.140, 0.160, 0.180, 0.200, 0.250, 0.300]
CONCENTRIC = [(0.060, 0.100), (0.080, 0.125), (0.100, 0.150), (0.130, 0.200)]


def round_sections(sysnr, diameters, wall):
    return [dict(QFORM=0, SYSNR=sysnr, WEITE1=d, WEITE2=0.0, WA=wall, QFORM_S=0, W1_S=0.0, W2_S=0.0, WA_S=0.0)
            for d in diameters]


def double_wall(sysnr, diameters, inner, insulation, outer):
    # the outer shell's clear diameter: inner pipe and insulation on both sides
    return [dict(QFORM=0, SYSNR=sysnr, WEITE1=d, WEITE2=0.0, WA=inner, QFORM_S=0,
                 W1_S=round(d + 2 * (inner + insulation), 3), W2_S=0.0, WA_S=outer) for d in diameters]


def ceramic(sysnr, diameters, inner, insulation, mantle):
    # square mantle block around the round ceramic pipe and its insulation, 1 cm steps
    return [dict(QFORM=0, SYSNR=sysnr, WEITE1=d, WEITE2=0.0, WA=inner, QFORM_S=1,
                 W1_S=math.ceil((d + 2 * (inner + insulation)) * 100 - 1e-9) / 100, W2_S=0.0, WA_S=mantle)
            for d in diameters]


def concentric(sysnr, pairs, inner, outer):
    return [dict(QFORM=0, SYSNR=sysnr, WEITE1=d, WEITE2=0.0, WA=inner, QFORM_S=0, W1_S=da, W2_S=0.0, WA_S=outer)
            for d, da in pairs]


def section_rows():
    rows = []
    for s in (1, 20, 52401, 52410, 52408, 51733):
        rows += round_sections(s, SS, 0.001 if s == 52401 else 0.0006)
    for s in (3, 31):
        rows += round_sections(s, FLEX, 0.0004)
    rows += round_sections(2, PP, 0.002) + round_sections(25, PP, 0.002) + round_sections(26, PP_FLEX, 0.0015)
    rows += round_sections(51722, CONNECT, 0.002)
    for s, ins in ((9, 0.025), (21, 0.025), (52407, 0.025), (17, 0.05), (30, 0.05)):
        rows += double_wall(s, SS[:11], 0.0005, ins, 0.0005)
    rows += double_wall(52402, SS[:11], 0.0006, 0.032, 0.0006)
    rows += double_wall(51744, CONNECT, 0.0005, 0.03, 0.0006)
    for s, inner, ins, mantle in ((12, 0.012, 0.03, 0.05), (13, 0.01, 0.04, 0.05), (14, 0.01, 0.02, 0.05),
                                  (22, 0.012, 0.03, 0.045)):
        rows += ceramic(s, CERAMIC, inner, ins, mantle)
    rows += concentric(24, CONCENTRIC[:2], 0.0005, 0.0006)
    rows += concentric(52404, CONCENTRIC[:3] + [(0.110, 0.160)], 0.002, 0.0006)
    rows += concentric(52405, CONCENTRIC, 0.0005, 0.0005)
    for s in (29, 52406):
        rows += concentric(s, [(0.080, 0.125), (0.110, 0.160)], 0.002, 0.0006)
    for s in (52409, 52413):
        rows += concentric(s, [(0.060, 0.100), (0.080, 0.125), (0.110, 0.160)], 0.0005, 0.0005)
    rows += round_sections(52411, [0.060, 0.080, 0.100, 0.110, 0.130], 0.0006)
    rows += round_sections(52412, [0.060, 0.080, 0.100, 0.110], 0.0004)
    # ceramic air-flue system: round flue in a square air shaft
    rows += [dict(QFORM=0, SYSNR=23, WEITE1=d, WEITE2=0.0, WA=0.01, QFORM_S=1, W1_S=s, W2_S=0.0, WA_S=0.045)
             for d, s in ((0.080, 0.160), (0.120, 0.200), (0.140, 0.220), (0.160, 0.250), (0.180, 0.270),
                          (0.200, 0.300))]
    # masonry: square and rectangular flues
    for w1, w2, form in ((0.135, 0.0, 1), (0.200, 0.0, 1), (0.270, 0.0, 1), (0.135, 0.200, 2),
                         (0.200, 0.270, 2), (0.135, 0.270, 2)):
        rows.append(dict(QFORM=form, SYSNR=15, WEITE1=w1, WEITE2=w2, WA=0.115, QFORM_S=0, W1_S=0.0, W2_S=0.0,
                         WA_S=0.0))
    return rows


# --- heat generators ------------------------------------------------------------------------------
# Old fuel numbers of the records (BRENNSTOFF) for the new ones (BRST), the inverse of the update
# conversion's table where it is unique.
OLD_FUEL = {0: 2, 1: 3, 4: 8, 5: 9, 6: 1, 11: 10, 13: 13, 14: 0, 15: 11, 16: 12}


def mass_flow(fuel, co2, qf):
    """[kg/s] from EN 13384-1 with the table's coefficients (the heat generator computes it so)."""
    c = next(r for r in BRST if r["BRSTNR"] == fuel)
    return (round(c["FM1"], 2) / co2 + round(c["FM2"], 3)) * qf / 1000.0


# maker, type, year, fuel, Qn, eta, CO2, Tw, Pw (draught need, Pa; negative: overpressure available),
# connector (D [m], air D [m], concentric), part load (Qn, eta, CO2, Tw, Pw) or None,
# open fireplace opening (width, height) or None, PFMAX
APPLIANCES = [
    # gas condensing wall boilers (fan, overpressure), room-sealed concentric
    ("Thermowerk Lindner", "Lindner Condens WB 14", "2021", 0, 14.0, 97.3, 9.1, 62, -70, (0.060, 0.100, 1),
     (2.8, 98.0, 8.7, 38, -20), None, 0),
    ("Thermowerk Lindner", "Lindner Condens WB 20", "2021", 0, 20.0, 97.1, 9.2, 65, -90, (0.060, 0.100, 1),
     (3.5, 97.8, 8.8, 40, -25), None, 0),
    ("Thermowerk Lindner", "Lindner Condens WB 28 Kombi", "2022", 0, 28.0, 97.0, 9.3, 68, -100,
     (0.080, 0.125, 1), (4.9, 97.7, 8.9, 41, -30), None, 0),
    ("Thermowerk Lindner", "Lindner Condens FS 45", "2019", 0, 45.0, 97.5, 9.3, 60, -120, (0.100, 0.150, 1),
     (9.0, 98.2, 9.0, 38, -35), None, 0),
    ("Thermowerk Lindner", "Lindner Condens FS 100", "2020", 0, 98.0, 97.6, 9.4, 62, -150, (0.130, 0.0, 0),
     (19.5, 98.3, 9.1, 37, -40), None, 0),
    # atmospheric gas boilers with draught diverter
    ("Thermowerk Lindner", "Lindner Atmo 18", "1996", 1, 18.0, 91.0, 5.4, 118, 3.0, (0.110, 0.0, 0),
     None, None, 0),
    ("Thermowerk Lindner", "Lindner Atmo 24", "1998", 1, 24.0, 91.5, 5.6, 120, 3.0, (0.130, 0.0, 0),
     None, None, 0),
    ("Nordstern Heiztechnik", "Nordstern Gastherme GT 24 atmosph.", "2004", 1, 24.0, 92.0, 6.0, 115, 3.0,
     (0.130, 0.0, 0), None, None, 0),
    # gas condensing (Nordstern), liquefied gas
    ("Nordstern Heiztechnik", "Nordstern Brennwert NB 24", "2018", 0, 24.0, 97.0, 9.0, 66, -80,
     (0.060, 0.100, 1), (4.0, 97.8, 8.6, 40, -25), None, 0),
    ("Nordstern Heiztechnik", "Nordstern Brennwert NB 24 F", "2018", 4, 24.0, 96.8, 10.6, 66, -80,
     (0.060, 0.100, 1), (5.0, 97.5, 10.1, 41, -25), None, 0),
    ("Nordstern Heiztechnik", "Nordstern Gastherme GT 18 F", "2005", 5, 18.0, 91.5, 6.8, 118, 3.0,
     (0.110, 0.0, 0), None, None, 0),
    # oil boilers
    ("Kesselbau Hofmann & Söhne", "Hofmann Unit NT 22", "2008", 6, 22.0, 93.0, 12.5, 165, 5.0,
     (0.130, 0.0, 0), None, None, 0),
    ("Kesselbau Hofmann & Söhne", "Hofmann Unit NT 32", "2010", 6, 32.0, 93.5, 12.8, 160, 6.0,
     (0.150, 0.0, 0), None, None, 0),
    ("Kesselbau Hofmann & Söhne", "Hofmann Öl-Brennwert OB 19", "2017", 7, 19.0, 97.0, 13.0, 55, -60,
     (0.080, 0.125, 1), (9.5, 97.8, 12.2, 40, -30), None, 0),
    ("Kesselbau Hofmann & Söhne", "Hofmann Öl-Brennwert OB 30", "2019", 7, 30.0, 97.0, 13.2, 57, -80,
     (0.080, 0.125, 1), (15.0, 97.6, 12.4, 41, -40), None, 0),
    ("Kesselbau Hofmann & Söhne", "Hofmann Industrie IK 250", "2012", 6, 250.0, 93.0, 13.0, 180, -20,
     (0.250, 0.0, 0), (125.0, 93.5, 12.5, 160, -10), None, 0),
    ("Kesselbau Hofmann & Söhne", "Hofmann Industrie IK 600 S", "2009", 9, 600.0, 91.5, 13.2, 200, -40,
     (0.400, 0.0, 0), (300.0, 92.0, 12.6, 175, -20), None, 0),
    ("Nordstern Heiztechnik", "Nordstern Ölkessel NK 27", "2006", 6, 27.0, 92.5, 12.5, 170, 5.0,
     (0.150, 0.0, 0), None, None, 0),
    # log wood stoves and fireplace inserts (natural draught)
    ("Ofenmanufaktur Brandl", "Brandl Kaminofen Alpina 6", "2020", 11, 6.0, 81.0, 8.2, 270, 12.0,
     (0.150, 0.0, 0), None, None, 25),
    ("Ofenmanufaktur Brandl", "Brandl Kaminofen Alpina 8", "2020", 11, 8.0, 80.0, 8.5, 290, 12.0,
     (0.150, 0.0, 0), None, None, 25),
    ("Ofenmanufaktur Brandl", "Brandl Kamineinsatz K 12", "2018", 11, 12.0, 78.0, 8.0, 310, 12.0,
     (0.180, 0.0, 0), None, None, 25),
    ("Ofenmanufaktur Brandl", "Brandl Heizkamin HK 14 W", "2019", 11, 14.0, 80.0, 8.6, 250, 15.0,
     (0.200, 0.0, 0), None, None, 25),
    ("Ofenmanufaktur Brandl", "Brandl Kachelofeneinsatz KE 9", "2016", 12, 9.0, 82.0, 8.8, 260, 12.0,
     (0.160, 0.0, 0), None, None, 25),
    ("Ofenmanufaktur Brandl", "Brandl Allesbrenner AB 10", "2012", 15, 10.0, 76.0, 9.0, 300, 12.0,
     (0.130, 0.0, 0), None, None, 0),
    ("Ofenmanufaktur Brandl", "Brandl Allesbrenner AB 10 BK", "2012", 16, 10.0, 75.0, 8.5, 290, 12.0,
     (0.130, 0.0, 0), None, None, 0),
    ("Ofenmanufaktur Brandl", "Brandl Dauerbrandofen DB 7 K", "2003", 14, 7.0, 78.0, 9.5, 280, 10.0,
     (0.120, 0.0, 0), None, None, 0),
    ("Ofenmanufaktur Brandl", "Brandl Offener Kamin OK 80", "2015", 11, 0.0, 0.0, 1.0, 80, 0.0,
     (0.250, 0.0, 0), None, (0.80, 0.55), 0),
    # pellet boilers and stoves, wood chips (fan)
    ("Pelletec Bioheizung GmbH", "Pelletec PK 10", "2021", 13, 10.0, 92.0, 12.0, 120, 5.0, (0.130, 0.0, 0),
     (3.0, 90.0, 9.0, 80, 3.0), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec PK 15", "2021", 13, 15.0, 92.5, 12.5, 125, 5.0, (0.130, 0.0, 0),
     (4.5, 90.5, 9.2, 82, 3.0), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec PK 25", "2022", 13, 25.0, 93.0, 13.0, 130, 6.0, (0.150, 0.0, 0),
     (7.5, 91.0, 9.5, 85, 3.0), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec PK 25 Brennwert", "2023", 13, 25.0, 104.0, 13.0, 45, -30,
     (0.130, 0.0, 0), (7.5, 104.5, 9.5, 35, -10), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec Pelletofen PO 8", "2020", 13, 8.0, 91.0, 10.5, 150, -15,
     (0.080, 0.0, 0), (2.4, 92.0, 7.0, 90, -5), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec Hackgut HG 50", "2019", 17, 50.0, 90.0, 12.0, 150, 10.0,
     (0.180, 0.0, 0), (15.0, 88.0, 9.0, 105, 5.0), None, 0),
    ("Pelletec Bioheizung GmbH", "Pelletec Hackgut HG 100", "2020", 17, 99.0, 91.0, 12.5, 160, 12.0,
     (0.200, 0.0, 0), (30.0, 89.0, 9.5, 110, 6.0), None, 0),
    # log gasification boilers
    ("Holzkessel Weinberger", "Weinberger HV 20", "2018", 11, 20.0, 90.0, 13.5, 160, 10.0, (0.150, 0.0, 0),
     None, None, 0),
    ("Holzkessel Weinberger", "Weinberger HV 30", "2019", 11, 30.0, 90.5, 14.0, 170, 12.0, (0.150, 0.0, 0),
     None, None, 0),
    ("Holzkessel Weinberger", "Weinberger HV 40 Kombi", "2020", 13, 40.0, 91.0, 13.0, 150, 12.0,
     (0.180, 0.0, 0), (12.0, 89.0, 9.5, 100, 5.0), None, 0),
    ("Holzkessel Weinberger", "Weinberger Koksheizkessel KH 25", "1995", 14, 25.0, 78.0, 10.0, 250, 15.0,
     (0.180, 0.0, 0), None, None, 0),
]

# Appliances that users saved themselves (HAND true): numbers of the fuel list before the renumbering,
# converted when a database update is installed.
USER_APPLIANCES = [
    ("Thermowerk Lindner", "Lindner Atmo 24 (Eigenerfassung)", "1992", 3, 24.0, 90.0, 5.5, 125, 3.0,
     (0.130, 0.0, 0)),
]


def appliance_rows():
    rows = []
    number = 0
    for maker, typ, year, fuel, qn, eta, co2, tw, pw, conn, part, fireplace, pfmax in APPLIANCES:
        number += 1
        cmax = next(r for r in BRST if r["BRSTNR"] == fuel)["CO2MAX"]
        row = dict(BRENNSTOFF=OLD_FUEL.get(fuel, -1), QN=qn, ETA=eta, CO2=co2, TW=tw, QFORM=0, DHW=conn[0],
                   L1=0.0, L2=0.0, TLFLAG=1 if part else 0, VOLFLAG=0, VOLO2=0.0, QF_F=0, ETA_F=0, CO2_F=0, M_F=0,
                   PW_F=0, QF_F_TL=0, ETA_F_TL=0, CO2_F_TL=0, M_F_TL=0, PW_F_TL=0, HERSTELLER=maker, TYP=typ,
                   TYPSOUND=phonetic_key(typ), BAUJAHR=year, HAND=False, DHA=conn[1],
                   KENNZEICH=f"WE-{number:04d}", ERFASSDAT="2025-01-15", QST="", PST="", BRST=fuel, BETA=0.0,
                   KONZ=conn[2], CENR=f"CE-0085-{number:04d}" if int(year) >= 2000 else "", WRZNR=number,
                   PFMAX=pfmax, VOL=0.0, VOL_TL=0.0, FEU_BR=0.0, FEU_H=0.0)
        if fireplace:
            # open fireplace: the module computes mass flow and draught from the opening
            row.update(QF=0.0, M=0.0, PW=0.0, PWU=0.0, PWUFLAG=0, O2=0.0, FEU_BR=fireplace[0],
                       FEU_H=fireplace[1], BETA=0.0)
        else:
            qf = round(qn * 100.0 / eta, 2)
            row.update(QF=qf, M=round(mass_flow(fuel, co2, qf), 5), O2=round(21.0 * (1 - co2 / cmax), 2),
                       PW=max(pw, 0.0), PWU=max(-pw, 0.0), PWUFLAG=1 if pw < 0 else 0)
        if part:
            pqn, peta, pco2, ptw, ppw = part
            pqf = round(pqn * 100.0 / peta, 2)
            row.update(QN_TL=pqn, QF_TL=pqf, ETA_TL=peta, CO2_TL=pco2, TW_TL=ptw,
                       M_TL=round(mass_flow(fuel, pco2, pqf), 5), O2_TL=round(21.0 * (1 - pco2 / cmax), 2),
                       PW_TL=max(ppw, 0.0), PWU_TL=max(-ppw, 0.0))
        else:
            row.update(QN_TL=0.0, QF_TL=0.0, ETA_TL=0.0, CO2_TL=0.0, TW_TL=0.0, M_TL=0.0, O2_TL=0.0, PW_TL=0.0,
                       PWU_TL=0.0)
        rows.append(row)
    for maker, typ, year, old, qn, eta, co2, tw, pw, conn in USER_APPLIANCES:
        number += 1
        new = {3: 1}[old]  # conversion table of the update: old 3 -> 1
        qf = round(qn * 100.0 / eta, 2)
        rows.append(dict(BRENNSTOFF=old, QN=qn, QF=qf, ETA=eta, CO2=co2, O2=0.0,
                         M=round(mass_flow(new, co2, qf), 5), TW=tw, PW=pw, PWU=0.0, QFORM=0, DHW=conn[0], L1=0.0,
                         L2=0.0, TLFLAG=0, VOLFLAG=0, PWUFLAG=0, HERSTELLER=maker, TYP=typ,
                         TYPSOUND=phonetic_key(typ), BAUJAHR=year, HAND=True, DHA=0.0, ERFASSDAT="2024-11-02",
                         BRST=new, KONZ=0, WRZNR=number, PFMAX=0.0))
    return rows


def maker_rows(appliances):
    fuels_of = {}
    for a in appliances:
        fuels_of.setdefault(a["HERSTELLER"], set()).add(a["BRST"])
    rows = []
    for hnr, name, short, kind, street, plz, place, tel in MAKERS:
        slug = re.sub(r'[^a-z]+', '-', name.lower().replace('ä', 'ae').replace('ö', 'oe').replace('ü', 'ue')
                      .replace('ß', 'ss')).strip('-')
        brst = "".join(f"{f:02d};" for f in sorted(fuels_of.get(name, ()))) if kind == 1 else ""
        rows.append(dict(HERSTELLER=name, STRASSE=street, PLZPOSTFAC=0, PLZ=plz, ORT=place, TEL=tel,
                         FAX=tel[:-1] + "9", INFO=f"{name}\n{street}\n{plz} {place}", VONWAS=kind, HNR=hnr,
                         BRST=brst, EMAIL=f"info@{slug}.example", WWW=f"www.{slug}.example", NAME=short))
    assert all(m in {r["HERSTELLER"] for r in rows} for m in fuels_of)
    return rows


# --- fans -----------------------------------------------------------------------------------------
# maker, country, name, type, shut-off pressure D [Pa], free-blowing volume flow V0 [m3/h], range
# [m3/h], usage mask (1 solid fuels, 2 oil and gas, 4 gas fireplaces, 8 open fireplaces), speed
# [1/min], picture. Curve p = D (1 - 0.2 (V/V0)^3 - 0.8 (V/V0)^2) at the density 1.2 kg/m3.
FANS = [
    (601, "D", "Aerolux RS 160", "Dachsauger", 110, 450, (40, 380), 3, 1350, "RS160"),
    (601, "D", "Aerolux RS 200", "Dachsauger", 140, 800, (60, 680), 11, 1380, "RS200"),
    (601, "D", "Aerolux RS 250", "Dachsauger", 180, 1400, (100, 1200), 15, 1400, "RS250"),
    (601, "D", "Aerolux RS 315 HT", "Hochtemperatur", 240, 2600, (200, 2200), 9, 1420, "RS315"),
    (601, "D", "Aerolux RS 400 HT", "Hochtemperatur", 320, 4800, (400, 4100), 9, 1440, "RS400"),
    (601, "D", "Aerolux MS 125", "Mündungssauger", 90, 300, (30, 250), 6, 2500, "MS125"),
    (602, "D", "Hentschel ZS 1", "", 120, 600, (50, 500), 11, 1400, "ZS1"),
    (602, "D", "Hentschel ZS 2", "", 170, 1100, (80, 950), 15, 1400, "ZS2"),
    (602, "A", "Hentschel ZS 1", "Österreich", 120, 600, (50, 500), 11, 1400, "ZS1"),
    (602, "A", "Hentschel ZS 3 HT", "Österreich", 260, 3000, (250, 2600), 9, 1420, "ZS3"),
]


def fan_rows():
    rows = []
    for maker, land, name, typ, d, v0, (vmin, vmax), usage, speed, bmp in FANS:
        a, b = -0.2 * d / v0 ** 3, -0.8 * d / v0 ** 2
        rows.append(dict(BEZEICHNUN=name, TYP=typ, VOLMIN=vmin, VOLMAX=vmax, A=f"{a:.6e}", B=f"{b:.6e}",
                         C="0", D=f"{d:.1f}", LAND=land, BMP=bmp, HERSTELLER=maker, EINSATZ=usage, OMEGA=speed))
    return rows


# --- addresses ------------------------------------------------------------------------------------
ADDRESSES = [
    ("MUELLER", "Müller Haustechnik GmbH", "Heizung - Sanitär - Lüftung", "Lindenstraße 14", "35390", "Gießen",
     "0641 3377-0", "Herr Müller", "info@mueller-haustechnik.example", "01701234567"),
    ("SCHMIDT", "Schmidt, Andrea", "Bezirksschornsteinfegermeisterin", "Am Kirchberg 3", "97070", "Würzburg",
     "0931 45120", "", "a.schmidt@kehrbezirk.example", ""),
    ("LLOYD", "Lloyd Architekten PartG", "", "Hafenkante 9", "28195", "Bremen", "0421 669900", "Frau Lloyd",
     "post@lloyd-architekten.example", ""),
    ("BAUER", "Bauer, Josef", "", "Hofweg 2", "84028", "Landshut", "0871 27731", "", "", "01605551234"),
    ("WEBER", "Weber & Partner Ingenieure", "Technische Gebäudeausrüstung", "Bahnhofstraße 41", "70173",
     "Stuttgart", "0711 2286510", "Herr Dr. Weber", "tga@weber-partner.example", ""),
    ("OESTER", "Österreicher Kaminbau", "", "Kaminweg 7", "83471", "Berchtesgaden", "08652 61220", "",
     "kontakt@oesterreicher-kaminbau.example", ""),
]


def address_rows():
    rows = []
    for match, n1, n2, street, plz, place, tel, contact, mail, mobile in ADDRESSES:
        rows.append(dict(MATCH=match, NAME1=n1, NAME2=n2, NAME1_SOUN=phonetic_key(n1), STRASSE=street, PLZ=plz,
                         ORT=place, LAND="Deutschland", TELEFON=tel, TELEFAX="", ANSPRECH=contact,
                         BEMERKUNG="", EMAIL=mail, URL="", DUMMY="", HANDY=mobile))
    return rows


BRST = brst_rows()

if __name__ == '__main__':
    write_csv('BRST', BRST)
    mat, kennw = material_rows()
    write_csv('MATERIAL', mat)
    write_csv('MATKENNW', kennw)
    write_csv('BAUART', system_rows())
    write_csv('QUERSCHN', section_rows())
    appliances = appliance_rows()
    write_csv('WAERMEDB', appliances)
    write_csv('HERSTELL', maker_rows(appliances))
    write_csv('SAUGER', fan_rows())
    write_csv('ADRESSE', address_rows())
