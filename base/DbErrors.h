#pragma once
// The store's own error numbers, beside the four the procedures test by number
// (3010, 3011, 3021, 3022 in RuntimeError.h). Each comes with a description
// that names the file or the object, so "Error: N - description" is enough
// for the user.
//
//   3100  the database file does not exist (never created by the program)
//   3101  the file is not a database (or not a file at all)
//   3102  the database file cannot be written (read-only)
//   3103  the database is busy: another program holds its lock
//   3104  the database file is damaged
//   3105  a table's columns do not match the store's layout
//   3106  the order is too large for a table of the store
//   3107  a recordset has no field of that name
//   3108  a required field of a new record has no value
//   3109  the recordset cannot be changed (an SQL recordset) or has no new record
//   3110  the field of the current record holds no number
//   3111  a table definition would have more columns than the database allows
//   3112  the object (database or recordset) is closed
//   3200 + SQLite's primary result code: any other SQLite failure, described by
//         SQLite's own message (3213 "database or disk is full", ...)
#include <cstdint>

namespace dberr {
constexpr std::int32_t FileMissing = 3100;
constexpr std::int32_t NotADatabase = 3101;
constexpr std::int32_t ReadOnly = 3102;
constexpr std::int32_t Busy = 3103;
constexpr std::int32_t Damaged = 3104;
constexpr std::int32_t TableLayout = 3105;
constexpr std::int32_t OrderTooLarge = 3106;
constexpr std::int32_t NoSuchField = 3107;
constexpr std::int32_t RequiredValueMissing = 3108;
constexpr std::int32_t NotUpdatable = 3109;
constexpr std::int32_t NotANumber = 3110;
constexpr std::int32_t TooManyColumns = 3111;
constexpr std::int32_t Closed = 3112;
constexpr std::int32_t SqliteBase = 3200;
}  // namespace dberr
