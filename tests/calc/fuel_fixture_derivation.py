#!/usr/bin/env python3
"""Derivation of the fuel coefficients used by the test fixture (tests/calc/fuel_fixture.h).

For natural gas H and heating oil EL the coefficients of the flue-gas formulas are derived from a
typical composition by stoichiometric combustion; wood pellets are derived the same way only as a
cross-check against the values published in EN 13384-1:2015+A1:2019, Table B.1 (the fixture uses
the published pellet values).

  f_w    : sigma(H2O) = 100 / (1 + f_w / sigma(CO2)) (+ 1.1 from the air)  ->  f_w = 100 / (n_H2O / n_CO2)
  f_R    : R = R_L (1 + f_R sigma(CO2)), R_L = 288, fitted over sigma(CO2) = 2 .. 0.95 CO2max;
           dry operation = flue gas with all its water vapour, wet operation = water vapour
           condensed down to the 1.1 % of the air humidity.
  f_c0..3: c_p = (c_air(t) + (f_c0 + f_c1 t + f_c2 t^2) sigma) / (1 + f_c3 sigma), least squares over
           t = 0 .. 400 C and sigma = 2 .. 0.95 CO2max, species c_p from the cubic fits of
           Cengel & Boles, Table A-2c (kJ/(kmol K), T in K); c_air(t) of the formula is the
           formula's own air term, the bias of the species fits against it is removed.
Run: python3 fuel_fixture_derivation.py
"""
import math

CP = {  # a, b, c, d: cp = a + bT + cT^2 + dT^3  [kJ/(kmol K)]
    'N2': (28.90, -0.1571e-2, 0.8081e-5, -2.873e-9),
    'O2': (25.48, 1.520e-2, -0.7155e-5, 1.312e-9),
    'CO2': (22.26, 5.981e-2, -3.501e-5, 7.469e-9),
    'H2O': (32.24, 0.1923e-2, 1.055e-5, -3.595e-9),
    'SO2': (25.78, 5.795e-2, -3.812e-5, 8.612e-9),
}
M = {'N2': 28.013, 'O2': 31.999, 'CO2': 44.01, 'H2O': 18.015, 'SO2': 64.06}
H_AIR = 0.0112  # mol water per mol dry air (about 1.1 % by volume in the flue gas)


def cp_molar(sp, T):
    a, b, c, d = CP[sp]
    return a + b * T + c * T * T + d * T ** 3


def mix_cp_mass(n, t):
    T = t + 273.15
    num = sum(n[s] * cp_molar(s, T) for s in n)
    mass = sum(n[s] * M[s] for s in n)
    return num / mass * 1000.0  # J/(kg K)


def c_air_formula(t):
    return 1011 + 0.05 * t + 0.0003 * t * t


def flue_gas(prod, o2_need, sigma, water=True, keep_h2o=None):
    """Flue gas moles per unit fuel at CO2 content sigma [% dry]. prod: CO2, H2O, SO2, N2 of the fuel."""
    n_air_st = o2_need / 0.21
    dry_st = prod['CO2'] + prod.get('SO2', 0) + prod.get('N2', 0) + 0.79 * n_air_st
    v_dry = prod['CO2'] * 100.0 / sigma
    lam = 1 + (v_dry - dry_st) / n_air_st
    n = {'CO2': prod['CO2'], 'SO2': prod.get('SO2', 0.0),
         'N2': prod.get('N2', 0.0) + 0.79 * lam * n_air_st,
         'O2': 0.21 * (lam - 1) * n_air_st,
         'H2O': prod['H2O'] + H_AIR * lam * n_air_st}
    if keep_h2o is not None:  # condensed down to a volume fraction keep_h2o
        dry = sum(v for k, v in n.items() if k != 'H2O')
        n['H2O'] = keep_h2o / (1 - keep_h2o) * dry
    return {k: v for k, v in n.items() if v > 0}


def solve(A, b):
    n = len(b)
    M_ = [row[:] + [b[i]] for i, row in enumerate(A)]
    for i in range(n):
        p = max(range(i, n), key=lambda r: abs(M_[r][i]))
        M_[i], M_[p] = M_[p], M_[i]
        for r in range(n):
            if r != i:
                f = M_[r][i] / M_[i][i]
                for c in range(i, n + 1):
                    M_[r][c] -= f * M_[i][c]
    return [M_[i][n] / M_[i][i] for i in range(n)]


def lstsq(rows, ys):
    k = len(rows[0])
    A = [[sum(r[i] * r[j] for r in rows) for j in range(k)] for i in range(k)]
    b = [sum(r[i] * y for r, y in zip(rows, ys)) for i in range(k)]
    return solve(A, b)


def derive(name, prod, o2_need):
    co2max = prod['CO2'] / (prod['CO2'] + prod.get('SO2', 0) + prod.get('N2', 0) + 0.79 * o2_need / 0.21) * 100
    sigmas = [2 + i * (0.95 * co2max - 2) / 10 for i in range(11)]
    fw = 100.0 / (prod['H2O'] / prod['CO2'])
    # gas constant
    fr = {}
    for mode, keep in (('dry', None), ('wet', 0.011)):
        xs, ys = [], []
        for s in sigmas:
            n = flue_gas(prod, o2_need, s, keep_h2o=keep)
            mol = sum(n.values())
            R = 8314.46 / (sum(n[k] * M[k] for k in n) / mol)
            xs.append(s)
            ys.append(R / 288.0 - 1)
        fr[mode] = sum(x * y for x, y in zip(xs, ys)) / sum(x * x for x in xs)
    # specific heat
    air = {'N2': 0.79, 'O2': 0.21, 'H2O': H_AIR}
    rows, ys = [], []
    for s in sigmas:
        for t in range(0, 401, 20):
            n = flue_gas(prod, o2_need, s)
            cp = mix_cp_mass(n, t) - mix_cp_mass(air, t) + c_air_formula(t)
            rows.append([1.0, t, t * t, -cp])
            ys.append((cp - c_air_formula(t)) / s)
    fc = lstsq(rows, ys)
    print(f"{name}: CO2max {co2max:.2f} %, f_w {fw:.1f}, f_R dry {fr['dry']:.5f}, f_R wet {fr['wet']:.5f}, "
          f"f_c0 {fc[0]:.2f}, f_c1 {fc[1]:.4f}, f_c2 {fc[2]:.7f}, f_c3 {fc[3]:.4f}")


def solid(C, H, O, N, S, W, ash):
    """Mass fractions as received -> product moles per kg and O2 need."""
    prod = {'CO2': C / 12.011, 'H2O': H / 2.016 + W / 18.015, 'SO2': S / 32.06, 'N2': N / 28.013}
    o2 = C / 12.011 + H / 4.032 + S / 32.06 - O / 31.999
    return prod, o2


# Natural gas H, by volume: CH4 92.5, C2H6 4.0, C3H8 1.0, C4H10 0.3, N2 1.2, CO2 1.0 (per mol gas)
c = .925 * 1 + .04 * 2 + .01 * 3 + .003 * 4 + 0.010
h2o = .925 * 2 + .04 * 3 + .01 * 4 + .003 * 5
o2 = .925 * 2 + .04 * 3.5 + .01 * 5 + .003 * 6.5
derive('natural gas H', {'CO2': c, 'H2O': h2o, 'N2': 0.012}, o2)

# Heating oil EL, by mass: C 86.0, H 13.6, S 0.2, O 0.2
derive('heating oil EL', *solid(0.860, 0.136, 0.002, 0.0, 0.002, 0.0, 0.0))

# Wood pellets (cross-check only), as received: C 47.0, H 5.45, O 40.8, N 0.28, water 6.0, ash 0.47
derive('wood pellets (check)', *solid(0.470, 0.0545, 0.408, 0.0028, 0.0, 0.060, 0.0047))
