#include "core/vault/vault.h"

namespace zu::vault {

Program VaultMain(Office&) {
    return Program::Menu;  // not built yet
}

}  // namespace zu::vault
