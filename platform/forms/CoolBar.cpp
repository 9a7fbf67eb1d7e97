/*
 * Keeps a cool bar's bands in a list that add_band appends to and reset empties, and answers the
 * script driver's reads of the band count and of single band fields. get tries the bar's own names
 * first, then paths such as "Bands(2).Width", then hands the rest to Control.
 */
#include "platform/forms/CoolBar.h"

#include "platform/error/Error.h"
#include "platform/forms/Members.h"

namespace platform::forms {

void CoolBar::reset()
{
    // Control's defaults come first; then the bands are dropped, so any band list is rebuilt after
    // each reset.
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
    // Band 1 is m_bands[0]; with three bands, indexes 0 and 4 throw.
    if (index < 1 || index > band_count())
        throw Error(error_number::invalid_array_index);
    return m_bands[static_cast<std::size_t>(index - 1)];
}

namespace {

constexpr Property<CoolBar> k_properties[] = {
    { "BandCount", read<&CoolBar::band_count> },
    { "Bands.Count", read<&CoolBar::band_count> },
};

// What Bands(N).FIELD reads.
constexpr Property<CoolBand> k_band_fields[] = {
    { "Child", [](const CoolBand& band) -> Value { return band.Child ? band.Child->name() : std::string(); } },
    { "Width", read<&CoolBand::Width> },
    { "NewRow", read<&CoolBand::NewRow> },
    { "MinHeight", read<&CoolBand::MinHeight> },
};

}  // namespace

Value CoolBar::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // For "Bands(2).Width", dot is the position of ')': substr(0, dot + 1) gives "Bands(2)" and
    // substr(dot + 2) gives "Width". A band out of range throws from Bands instead of falling
    // through; an unknown field passes the whole path to Control::get.
    auto dot = property.find(").");
    if (dot != std::string_view::npos) {
        if (auto index = indexed_member(property.substr(0, dot + 1), "Bands")) {
            if (auto value = get_property(k_band_fields, Bands(*index), property.substr(dot + 2)))
                return *value;
        }
    }
    return Control::get(property);
}

}  // namespace platform::forms
