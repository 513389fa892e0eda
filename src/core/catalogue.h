#pragma once

#include "core/settings.h"

#include <QString>
#include <QVariant>

#include <deque>
#include <optional>

namespace brimvex {

/// What a list shows, and a chosen row stores, for a value that the catalogue lacks.
inline constexpr auto notAvailable = "N/A";

/// The rows that a query found. Values become text only when asked for, since a list shows few of them.
class Rows {
public:
    Rows() = default;
    Rows(int columns, std::deque<QVariant> values) : columns_(columns), values_(std::move(values)) {}

    int count() const { return columns_ == 0 ? 0 : static_cast<int>(values_.size()) / columns_; }
    bool isEmpty() const { return values_.empty(); }

    /// Empty for a null value, and for a column that the query did not return.
    QString text(int row, int column) const;

    /// As `text`, but "N/A" in place of nothing.
    QString shown(int row, int column) const;

    /// The first row that shows the text in the column, whatever its case.
    std::optional<int> rowWith(int column, const QString& text) const;

private:
    int columns_ = 0;
    std::deque<QVariant> values_; ///< row after row; growing a vector would cost more than the query
};

struct Answer {
    Rows rows;
    QString failure; ///< for the user: why the catalogue could not be read; empty if it could

    bool failed() const { return !failure.isEmpty(); }
};

/// The columns of each kind of row. Those of an IC are the first 27 of its table.
struct IcColumn {
    enum {
        Model = 1,
        Maker = 2,
        ChipType = 3,
        Frequency = 4,
        MaxDuty = 12,
        SupplyVoltage = 13,
        Url = 19,
        Package = 21,
        OscillatorConstant = 24,
        TimingResistor = 25,
        TimingCapacitor = 26,
        Count = 27
    };
};
struct MaterialColumn {
    enum { Grade, Maker, Remanence, Saturation, Permeability, Loss, Count };
};
struct CoreColumn {
    enum { Size, Grade, Ae, Window, Le, AL, WindowWidth, WindowHeight, LegWidth, LegThickness, Maker, Count };
};
struct BobbinColumn {
    enum { Type, Pins, Width, Depth, TurnLength, Material, PinPitch, RowSpacing, Area, Supplier, Count };
};

/// What a bobbin must fit around and into, in mm.
struct CoreOutline {
    double legWidth = 0;
    double legThickness = 0;
    double windowHeight = 0;
    double windowWidth = 0;
};

/// The component catalogue. Every query opens a connection of its own and closes it again. Texts are
/// compared without regard to case, and the parts of higher-ranking suppliers come first.
class Catalogue {
public:
    explicit Catalogue(CatalogueSettings settings) : settings_(std::move(settings)) {}

    Answer icsByPower(const QString& scheme, double poutW) const;
    /// ICs whose current limit is 0.9 to 3 times the peak current.
    Answer icsByPeakCurrent(const QString& scheme, double peakA) const;
    /// ICs whose model or maker contains the text.
    Answer icsByText(const QString& text) const;
    /// Raises the IC's popularity counter. A failure is of no concern to the user and is dropped.
    void CountIcClick(const QString& model) const;

    Answer mnZnMaterials() const;
    Answer material(const QString& grade) const;

    /// Cores of one to three times the area product.
    Answer coresByAreaProduct(double apMm4, const QString& grade) const;
    /// The 25 smallest cores whose name contains the text.
    Answer coresByName(const QString& text) const;

    Answer bobbinsByName(const QString& text) const;
    /// As `bobbinsByName`, but only those that fit the core, the closest fit first.
    Answer bobbinsFitting(const QString& text, const CoreOutline& core) const;

    /// Part numbers, in one column, of the diodes of a type that are rated above both figures.
    Answer diodes(const QString& type, double reverseV, double currentA) const;

private:
    CatalogueSettings settings_;
};

} // namespace brimvex
