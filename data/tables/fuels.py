#!/usr/bin/env python3
"""Fuel coefficients of the fuel table BRST, derived by stoichiometric combustion.

Every fuel is given by its composition (solid and liquid fuels: mass fractions as fired; gases:
volume fractions) and, for the gases, the net calorific values of their components. From that this
module computes, for the flue-gas formulas of EN 13384-1 (sigma = CO2 content of the dry flue gas
in %, Q_F = heat input in kW):

  m    = (f_m1 / sigma + f_m2) * Q_F   [g/s]   flue-gas mass flow, air humidity included
  m_B  = (f_m1 / sigma + f_m3) * Q_F   [g/s]   combustion-air mass flow
  R    = R_L (1 + f_R sigma), R_L = 288      one f_R with all water vapour in the flue gas (dry
                                              operation, FR_OK) and one with the vapour condensed
                                              down to the 1.1 % of the air humidity (wet, FR_MK)
  c_p  = (1011 + 0.05 t + 0.0003 t^2 + (f_c0 + f_c1 t + f_c2 t^2) sigma) / (1 + f_c3 sigma)
  sigma(H2O) = 100 / (1 + f_w / sigma) + 1.1

How each coefficient is obtained:
  f_m1, f_m2 : the wet flue-gas mass per unit of fuel is exactly linear in 1/sigma (every further
               mol of dry flue gas is a mol of humid excess air); slope and intercept divided by the
               net calorific value.
  f_m3       : f_m2 minus the fuel mass that becomes flue gas (1 - ash per kg, the gas density per
               m3) per unit of heat input.
  f_w        : 100 n(CO2) / n(H2O from the fuel) (the air's water is the formula's + 1.1).
  f_R        : least squares of R/R_L - 1 = f_R sigma through the origin over sigma = 2 ..
               0.95 CO2max, molar masses of the real mixture.
  f_c0..f_c3 : least squares over t = 0 .. 400 C and sigma = 2 .. 0.95 CO2max of the formula
               against the mixture's c_p from the species fits of Cengel & Boles, Table A-2c; the
               fits' bias against the formula's own air term is removed, so that sigma -> 0 gives
               the formula's air exactly.
  CO2max     : CO2 of the dry stoichiometric flue gas (SO2 counted as dry gas).
  HU         : net calorific value; solid and liquid fuels after Boie,
               H_i = 34.835 C + 93.87 H + 10.465 S + 6.28 N - 10.8 O - 2.44 W  [MJ/kg],
               gases from their components (MJ/m3 at 0 C, 1013.25 hPa); stored in kWh/kg for solid
               and liquid fuels and kWh/m3 for gases.

Run it to print every fuel's coefficients and the cross-check against the two rows that
EN 13384-1:2015+A1:2019, Table B.1 publishes (wood logs and wood pellets).
"""
import math

# --- species --------------------------------------------------------------------------------------
CP = {  # a, b, c, d: cp = a + bT + cT^2 + dT^3  [kJ/(kmol K)], T in K (Cengel & Boles, Table A-2c)
    'N2': (28.90, -0.1571e-2, 0.8081e-5, -2.873e-9),
    'O2': (25.48, 1.520e-2, -0.7155e-5, 1.312e-9),
    'CO2': (22.26, 5.981e-2, -3.501e-5, 7.469e-9),
    'H2O': (32.24, 0.1923e-2, 1.055e-5, -3.595e-9),
    'SO2': (25.78, 5.795e-2, -3.812e-5, 8.612e-9),
}
M = {'N2': 28.013, 'O2': 31.999, 'CO2': 44.01, 'H2O': 18.015, 'SO2': 64.06}
M_AIR = 28.96          # dry air [g/mol]
H_AIR = 0.0112         # mol water per mol dry air (about 1.1 % by volume in the flue gas)
R_UNIVERSAL = 8314.46  # [J/(kmol K)]
MOL_PER_M3 = 1000.0 / 22.414  # ideal gas at 0 C, 1013.25 hPa

# Gas components: (C atoms, H atoms, O atoms of the molecule, molar mass g/mol, H_i in MJ/m3)
GAS = {
    'CH4': (1, 4, 0, 16.043, 35.88),
    'C2H6': (2, 6, 0, 30.069, 64.36),
    'C3H8': (3, 8, 0, 44.096, 93.22),
    'C4H10': (4, 10, 0, 58.122, 123.81),
    'C2H4': (2, 4, 0, 28.054, 59.46),
    'H2': (0, 2, 0, 2.016, 10.78),
    'CO': (1, 0, 1, 28.010, 12.63),
    'CO2': (1, 0, 2, 44.010, 0.0),
    'N2': (0, 0, 0, 28.013, 0.0),
}


class Fuel:
    """Products (mol per unit of fuel), O2 need, H_i [kJ per unit] and the mass that gasifies."""

    def __init__(self, name, prod, o2_need, hi_kj, gas_mass, unit):
        self.name, self.prod, self.o2_need = name, prod, o2_need
        self.hi_kj, self.gas_mass, self.unit = hi_kj, gas_mass, unit


def solid(name, C, H, O, N, S, W, ash):
    """Mass fractions as fired (per kg)."""
    prod = {'CO2': C * 1000 / 12.011, 'H2O': H * 1000 / 2.016 + W * 1000 / 18.015,
            'SO2': S * 1000 / 32.06, 'N2': N * 1000 / 28.013}
    o2 = C * 1000 / 12.011 + H * 1000 / 4.032 + S * 1000 / 32.06 - O * 1000 / 31.999
    hi_mj = 34.835 * C + 93.87 * H + 10.465 * S + 6.28 * N - 10.8 * O - 2.44 * W
    return Fuel(name, prod, o2, hi_mj * 1000.0, 1000.0 * (1.0 - ash), 'kg')


def gas(name, **fractions):
    """Volume fractions (per m3 at 0 C, 1013.25 hPa)."""
    total = sum(fractions.values())
    assert abs(total - 1.0) < 1e-6, (name, total)
    prod = {'CO2': 0.0, 'H2O': 0.0, 'SO2': 0.0, 'N2': 0.0}
    o2 = hi = mass = 0.0
    for comp, x in fractions.items():
        c, h, o, mm, hi_c = GAS[comp]
        n = x * MOL_PER_M3
        if comp == 'N2':
            prod['N2'] += n
        else:
            prod['CO2'] += c * n
            prod['H2O'] += h / 2 * n
            o2 += (c + h / 4 - o / 2) * n
        hi += x * hi_c
        mass += n * mm
    return Fuel(name, prod, o2, hi * 1000.0, mass, 'm3')


# --- flue gas -------------------------------------------------------------------------------------
def stoich_dry(f):
    p = f.prod
    return p['CO2'] + p['SO2'] + p['N2'] + 0.79 * f.o2_need / 0.21


def co2max(f):
    return 100.0 * f.prod['CO2'] / stoich_dry(f)


def flue_gas(f, sigma, keep_h2o=None):
    """Moles per unit of fuel at the dry CO2 content sigma [%]."""
    air_st = f.o2_need / 0.21
    n_dry = f.prod['CO2'] * 100.0 / sigma
    lam = 1.0 + (n_dry - stoich_dry(f)) / air_st
    n = {'CO2': f.prod['CO2'], 'SO2': f.prod['SO2'], 'N2': f.prod['N2'] + 0.79 * lam * air_st,
         'O2': 0.21 * (lam - 1.0) * air_st, 'H2O': f.prod['H2O'] + H_AIR * lam * air_st}
    if keep_h2o is not None:  # condensed down to the volume fraction keep_h2o
        dry = sum(v for k, v in n.items() if k != 'H2O')
        n['H2O'] = keep_h2o / (1.0 - keep_h2o) * dry
    return {k: v for k, v in n.items() if v > 0}


def mass_g(n):
    return sum(v * M[k] for k, v in n.items())


def cp_molar(sp, T):
    a, b, c, d = CP[sp]
    return a + b * T + c * T * T + d * T ** 3


def mix_cp_mass(n, t):
    T = t + 273.15
    return sum(n[s] * cp_molar(s, T) for s in n) / mass_g(n) * 1000.0  # J/(kg K)


def c_air_formula(t):
    return 1011 + 0.05 * t + 0.0003 * t * t


def lstsq(rows, ys):
    k = len(rows[0])
    A = [[sum(r[i] * r[j] for r in rows) for j in range(k)] + [sum(r[i] * y for r, y in zip(rows, ys))]
         for i in range(k)]
    for i in range(k):
        p = max(range(i, k), key=lambda r: abs(A[r][i]))
        A[i], A[p] = A[p], A[i]
        for r in range(k):
            if r != i:
                q = A[r][i] / A[i][i]
                A[r] = [a - q * b for a, b in zip(A[r], A[i])]
    return [A[i][k] / A[i][i] for i in range(k)]


def coefficients(f):
    cmax = co2max(f)
    sigmas = [2 + i * (0.95 * cmax - 2) / 10 for i in range(11)]
    # mass flows: exact line in 1/sigma through two points
    s1, s2 = 4.0, 0.9 * cmax
    m1, m2 = mass_g(flue_gas(f, s1)), mass_g(flue_gas(f, s2))
    slope = (m1 - m2) / (1 / s1 - 1 / s2)
    icpt = m1 - slope / s1
    fm1 = slope / f.hi_kj
    fm2 = icpt / f.hi_kj
    fm3 = fm2 - f.gas_mass / f.hi_kj
    fw = 100.0 * f.prod['CO2'] / f.prod['H2O'] if f.prod['H2O'] > 0 else 0.0
    fr = {}
    for mode, keep in (('dry', None), ('wet', 0.011)):
        xs, ys = [], []
        for s in sigmas:
            n = flue_gas(f, s, keep_h2o=keep)
            R = R_UNIVERSAL / (mass_g(n) / sum(n.values()))
            xs.append(s)
            ys.append(R / 288.0 - 1)
        fr[mode] = sum(x * y for x, y in zip(xs, ys)) / sum(x * x for x in xs)
    air = {'N2': 0.79, 'O2': 0.21, 'H2O': H_AIR}
    rows, ys = [], []
    for s in sigmas:
        n = flue_gas(f, s)
        for t in range(0, 401, 20):
            cp = mix_cp_mass(n, t) - mix_cp_mass(air, t) + c_air_formula(t)
            rows.append([1.0, t, t * t, -cp])
            ys.append((cp - c_air_formula(t)) / s)
    fc = lstsq(rows, ys)
    hu = f.hi_kj / 3600.0  # kWh per kg or m3
    return dict(CO2MAX=cmax, FM1=fm1, FM2=fm2, FM3=fm3, FR_OK=fr['dry'], FR_MK=fr['wet'], FC0=fc[0],
                FC1=fc[1], FC2=fc[2], FC3=fc[3], FW=fw, HU=hu)


# --- the fuels of the table -----------------------------------------------------------------------
# Compositions: typical values of the fuel standards and handbooks (gases by volume, the others by
# mass as fired, W = water, ash = ash).
FUELS = {
    'natural gas H': gas('natural gas H', CH4=0.925, C2H6=0.040, C3H8=0.010, C4H10=0.003, N2=0.012, CO2=0.010),
    'town gas': gas('town gas', H2=0.50, CH4=0.25, CO=0.10, C2H4=0.02, N2=0.09, CO2=0.04),
    'liquefied gas': gas('liquefied gas', C3H8=0.95, C4H10=0.05),
    'heating oil EL': solid('heating oil EL', C=0.860, H=0.136, O=0.002, N=0.001, S=0.001, W=0.0, ash=0.0),
    'heating oil EL low sulphur': solid('heating oil EL low sulphur', C=0.8605, H=0.1375, O=0.00195, N=0.0,
                                        S=0.00005, W=0.0, ash=0.0),
    'heavy oil 4 % S': solid('heavy oil 4 % S', C=0.835, H=0.105, O=0.005, N=0.005, S=0.040, W=0.005, ash=0.005),
    'heavy oil 2 % S': solid('heavy oil 2 % S', C=0.850, H=0.110, O=0.005, N=0.005, S=0.020, W=0.005, ash=0.005),
    'heavy oil 1 % S': solid('heavy oil 1 % S', C=0.856, H=0.113, O=0.006, N=0.005, S=0.010, W=0.005, ash=0.005),
    # wood: dry wood C 50.0, H 6.1, O 43.0, N 0.2, ash 0.7 %; logs at u = 30 % (moisture per dry mass,
    # w = 23 % as fired), briquettes w = 8 %, chips w = 30 %
    'wood logs': solid('wood logs', C=0.500 * 0.77, H=0.061 * 0.77, O=0.430 * 0.77, N=0.002 * 0.77, S=0.0,
                       W=0.23, ash=0.007 * 0.77),
    'wood briquettes': solid('wood briquettes', C=0.500 * 0.92, H=0.061 * 0.92, O=0.430 * 0.92, N=0.002 * 0.92,
                             S=0.0, W=0.08, ash=0.007 * 0.92),
    'wood pellets': solid('wood pellets', C=0.470, H=0.0545, O=0.408, N=0.0028, S=0.0, W=0.060, ash=0.0047),
    'wood chips': solid('wood chips', C=0.495 * 0.70, H=0.060 * 0.70, O=0.425 * 0.70, N=0.005 * 0.70, S=0.0,
                        W=0.30, ash=0.015 * 0.70),
    'coke': solid('coke', C=0.850, H=0.005, O=0.008, N=0.010, S=0.008, W=0.020, ash=0.099),
    'hard coal': solid('hard coal', C=0.800, H=0.038, O=0.035, N=0.013, S=0.009, W=0.040, ash=0.065),
    'lignite briquettes': solid('lignite briquettes', C=0.535, H=0.040, O=0.200, N=0.007, S=0.004, W=0.150,
                                ash=0.064),
}

# EN 13384-1:2015+A1:2019, Table B.1
PUBLISHED = {
    'wood logs': dict(FM1=6.89, FM2=0.076, FM3=0.001, FC0=15.4, FC1=0.016, FC2=-0.000011, FC3=0.0111, FW=90),
    'wood pellets': dict(FM1=6.66, FM2=0.060, FM3=0.002, FC0=11.6, FC1=0.015, FC2=-0.000012, FC3=0.0091,
                         FW=127),
}


def report():
    keys = ('CO2MAX', 'FM1', 'FM2', 'FM3', 'FR_OK', 'FR_MK', 'FC0', 'FC1', 'FC2', 'FC3', 'FW', 'HU')
    for name, f in FUELS.items():
        c = coefficients(f)
        print(f"{name:28s} " + " ".join(f"{k}={c[k]:.6g}" for k in keys) + f"  (HU per {f.unit})")
    print("\ncross-check against EN 13384-1:2015+A1:2019, Table B.1 (derived / published):")
    for name, pub in PUBLISHED.items():
        c = coefficients(FUELS[name])
        print(f"{name:28s} " + " ".join(f"{k} {c[k]:.4g}/{v}" for k, v in pub.items()))


if __name__ == '__main__':
    report()
