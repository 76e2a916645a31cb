# The settings that scripts/run writes into "IKA" by hand, record by record, as the suite lays them out.
# A test reads them back through the suite's own code.

# put_setting FILE RECORD BYTES
# A record is a little-endian single of four bytes; the first is record 1.
put_setting() {
    printf '%b' "$3" | dd of="$1" bs=4 seek=$(($2 - 1)) conv=notrunc status=none
}

# write_starter_settings FOLDER
# Prices, λ and the insurance rates are set by law: the user enters them and keeps them.
write_starter_settings() {
    local draft=$1/.starter
    put_setting "$draft" 8 '\x00\x00\x80\x3f'   # divisor C = 1, a placeholder
    put_setting "$draft" 121 '\x00\x00\x80\x3f' # explanatory notes on
    put_setting "$draft" 122 '\x00\x00\x10\x41' # paper 9, A4
    put_setting "$draft" 124 '\x00\x00\x20\x40' # minimum stamp duty 2.5
    mv "$draft" "$1/IKA"
}
