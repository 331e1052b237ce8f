// The active annex's name cleaned for the annex listings (see
// annex/listing_name.h).
#include "annex/listing_name.h"

#include "annex/active_annex.h"

std::string NAD_Name_For_Listing() {
    const char* name = Get_NAD_Name();
    std::string clean;
    for (const char* p = name ? name : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == 0xCE || c < 0x20 || c == 0x7F) continue;
        clean += *p;
    }
    return clean;
}
