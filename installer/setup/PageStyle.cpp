/*
 * Applies the layout and caption that setup's pages share, called from their design and load.
 */
#include "installer/setup/PageStyle.h"

#include "installer/setup/Setup.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;

void lay_out_banner(Image& banner, Frame& frame)
{
    // Picture 104 at its natural size: 600 x 120 pixels.
    banner.move(0, 0, 9000, 1800);
    // Cleared so the frame shows no title.
    frame.set_Caption("");
    frame.move(120, 1800, 8535, 3855);
}

void set_page_caption(Form& page, std::string_view suffix)
{
    page.set_Caption(std::string(k_program_name) + std::string(suffix));
}

} // namespace installer::setup
