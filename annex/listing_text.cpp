// Annex texts cleaned for a listing line (see annex/listing_text.h).
#include "annex/listing_text.h"

std::string Annex_Listing_Text(const char* text) {
    std::string clean;
    for (const char* c = text; c && *c; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte != 0xCE && byte >= 0x20) clean += *c;
    }
    return clean;
}
