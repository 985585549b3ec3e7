/*
 * Defines kVersion by joining "v" to the build's version literal.
 */
#include "store/product.h"

namespace quenchel {

const std::string_view kVersion = "v" QUENCHEL_VERSION_TEXT;

}  // namespace quenchel
