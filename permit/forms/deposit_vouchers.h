#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/files/engineer_archive.h"
#include "permit/forms/deposit_amounts.h"

namespace zu::forms {

/// The first page of the deposit note: the vouchers for IKA, the municipality, TEE and the engineers' fund.
void WriteDepositVouchers(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers,
                          const DepositAmounts& amounts);

}  // namespace zu::forms
