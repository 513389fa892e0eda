-- The tables of the catalogue "Transformer", in SQL that SQL Server, PostgreSQL and SQLite all accept.
-- README.md in this folder explains the columns.

-- Suppliers. A part is listed only if its cj names one of them.
CREATE TABLE gongyongshang (
    gysname   NATIONAL CHARACTER VARYING(100) NOT NULL PRIMARY KEY,
    total_fee FLOAT, -- above 0: listed
    vipclass  INTEGER -- rank, highest first
);

-- Controller ICs. The IC dialog shows the first 27 columns by position: keep their order.
CREATE TABLE iclist (
    number                 INTEGER,
    model                  NATIONAL CHARACTER VARYING(100),
    cj                     NATIONAL CHARACTER VARYING(100),
    chip_type              NATIONAL CHARACTER VARYING(100),
    frequency_khz          FLOAT,
    start_frequency_khz    FLOAT,
    resonant_frequency_khz FLOAT,
    power_switch           NATIONAL CHARACTER VARYING(100),
    reserved8              NATIONAL CHARACTER VARYING(100),
    reserved9              NATIONAL CHARACTER VARYING(100),
    icpower230             FLOAT, -- W
    power_universal_w      FLOAT,
    max_duty               FLOAT,
    supply_voltage_v       FLOAT,
    supply_current_a       FLOAT,
    dissipation_mw         FLOAT,
    drive_current_a        FLOAT,
    vds_v                  FLOAT,
    clicks                 INTEGER DEFAULT 0,
    url                    NATIONAL CHARACTER VARYING(500),
    price                  FLOAT,
    package                NATIONAL CHARACTER VARYING(100),
    picture                NATIONAL CHARACTER VARYING(500),
    stock                  INTEGER,
    oscillator_constant    FLOAT,
    rt_kohm                FLOAT, -- 1: no such part
    ct_uf                  FLOAT, -- 1: no such part
    type                   NATIONAL CHARACTER VARYING(100), -- PWM, PSR or QR
    idmax                  FLOAT, -- A
    checked                INTEGER DEFAULT 1, -- 1: listed
    zhuangtai              INTEGER DEFAULT 1, -- above 0: listed
    duty_limit             FLOAT
);

-- Ferrite grades.
CREATE TABLE materials (
    mtype               NATIONAL CHARACTER VARYING(100), -- mnzn: listed
    type                NATIONAL CHARACTER VARYING(100),
    Remanence           FLOAT, -- mT
    FLUXDENSITY         FLOAT, -- mT
    InitialPermeability FLOAT,
    Factory             NATIONAL CHARACTER VARYING(100),
    PL100kHz200mT100c   FLOAT, -- kW per cubic metre
    vipid               INTEGER, -- rank, highest first
    cj                  NATIONAL CHARACTER VARYING(100)
);

-- Cores: one shape in one grade.
CREATE TABLE core (
    name NATIONAL CHARACTER VARYING(100),
    cz   NATIONAL CHARACTER VARYING(100), -- grade
    ap   FLOAT,
    ae   FLOAT,
    AW   FLOAT,
    le   FLOAT,
    AL   NATIONAL CHARACTER VARYING(100),
    d    FLOAT,
    f    FLOAT,
    e    FLOAT,
    C    FLOAT,
    cj   NATIONAL CHARACTER VARYING(100)
);
CREATE INDEX core_by_area_product ON core (ap);

-- Bobbins.
CREATE TABLE bobbin (
    name NATIONAL CHARACTER VARYING(100),
    type NATIONAL CHARACTER VARYING(100),
    pins INTEGER,
    c1   FLOAT,
    t    FLOAT,
    lav  FLOAT,
    Cz   NATIONAL CHARACTER VARYING(100),
    p1   FLOAT,
    p2   FLOAT,
    aw   FLOAT,
    a20  FLOAT,
    a21  FLOAT,
    d    FLOAT,
    f    FLOAT,
    cj   NATIONAL CHARACTER VARYING(100)
);

-- Rectifier diodes.
CREATE TABLE diode (
    type  NATIONAL CHARACTER VARYING(100),
    note  NATIONAL CHARACTER VARYING(500), -- the kinds it belongs to
    vrrmv FLOAT, -- V
    io    FLOAT, -- A
    cj    NATIONAL CHARACTER VARYING(100)
);
