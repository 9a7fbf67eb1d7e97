#include "platform/forms/CoolBar.h"

#include "platform/error/Error.h"

namespace platform::forms {

void CoolBar::reset()
{
    Control::reset();
    m_bands.clear();
}

void CoolBar::add_band(const CoolBand& band)
{
    m_bands.push_back(band);
    changed(Aspect::bands);
}

const CoolBand& CoolBar::Bands(int index) const
{
    if (index < 1 || index > band_count())
        throw Error(381, "", "Invalid property array index");
    return m_bands[static_cast<std::size_t>(index - 1)];
}

void CoolBar::set_band(int index, const CoolBand& band)
{
    Bands(index);
    m_bands[static_cast<std::size_t>(index - 1)] = band;
    changed(Aspect::bands);
}

Value CoolBar::get(std::string_view property) const
{
    if (is_member(property, "BandCount") || is_member(property, "Bands.Count"))
        return band_count();
    // Bands(N).Child, Bands(N).Width, Bands(N).NewRow, Bands(N).MinHeight
    auto dot = property.find(").");
    if (dot != std::string_view::npos) {
        if (auto index = indexed_member(property.substr(0, dot + 1), "Bands")) {
            const CoolBand& band = Bands(*index);
            std::string_view field = property.substr(dot + 2);
            if (is_member(field, "Child"))
                return band.Child ? band.Child->name() : std::string();
            if (is_member(field, "Width"))
                return band.Width;
            if (is_member(field, "NewRow"))
                return band.NewRow;
            if (is_member(field, "MinHeight"))
                return band.MinHeight;
        }
    }
    return Control::get(property);
}

}  // namespace platform::forms
