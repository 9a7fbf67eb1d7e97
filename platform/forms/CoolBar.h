#pragma once

#include "platform/forms/Control.h"

#include <vector>

namespace platform::forms {

// One band of a cool bar: the control it holds and its layout.
struct CoolBand {
    Control* Child = nullptr;
    int Width = 0;
    bool NewRow = false;  // starts a new row of bands
    int MinHeight = 0;

    bool operator==(const CoolBand&) const = default;
};

// A bar of bands in rows; the bands hold the toolbar rows.
class CoolBar : public Control {
public:
    using Control::Control;

    void add_band(const CoolBand& band);
    int band_count() const { return static_cast<int>(m_bands.size()); }
    // Bands are numbered from 1. Error 381 for a band that does not exist.
    const CoolBand& Bands(int index) const;

    Value get(std::string_view property) const override;

protected:
    void reset() override;

private:
    std::vector<CoolBand> m_bands;
};

}  // namespace platform::forms
