/*
 * Builds a bit array with one bit per byte of the image, set where a write may change that byte.
 * It starts all clear, marks the fixed ranges, and adds those that depend on the names, the
 * spouse, the ships and the sponsor option.
 */
#include "support/WritableBytes.h"

QBitArray WritableBytes(int size, const SaveData& d, const SaveOptions& o,
                        const StoredNameBytes& storedBytes) {
    QBitArray allowed(size);
    // fill excludes its end: allow(21, 2) marks bytes 21 and 22.
    const auto allow = [&](int from, int count) { allowed.fill(true, from, from + count); };
    allow(17, 1);
    allow(21, 2);
    allow(25, 2);
    allow(45, 5);
    allow(51, 2);
    allow(56, 13 + 14);
    allow(83, 8);
    // The extra byte is the closing zero: a name stored in 6 bytes marks 95 to 101.
    allow(95, storedBytes(d.FirstName, 95, false) + 1);
    allow(114, storedBytes(d.FamilyName, 114, false) + 1);
    allow(133, 4);
    allow(139, 1);
    allow(141, 1);
    allow(143, 1);
    allow(149, 4 + 12);  // birth date, money, savings, debt
    allow(165, 8);       // subordinates
    allow(173, 2);       // spouse and its mark
    allow(175, 32 + 2);  // possessions and the two kept bytes
    // Spouse 3 marks byte 78082; a number above 126 marks none here.
    if (d.Spouse <= 126) allow(78004 + 26 * d.Spouse, 1);
    allow(18649, 4 + 16 + 1);  // flagship, fleet marks, fleet list, nationality again
    // Marked in all 32 records, whether or not a ship of d uses them.
    for (int k = 0; k < 32; ++k) allow(18850 + 93 * k + 37, 2);
    for (const ShipSlot& ship : d.Ships) {
        const int r = 18850 + 93 * ship.RecordIndex;
        // Hull 255 has no ship fields to store, so just these three bytes are added.
        if (ship.Hull == 255) {
            allow(r + 41, 1);
            allow(r + 85, 2);
            continue;
        }
        allow(r, storedBytes(ship.Name, r, true) + 1);
        allow(r + 39, 3);
        for (const int offset : {45, 49, 53, 65, 69, 73, 77, 81, 82, 83, 84, 85, 86, 91})
            allow(r + offset, 1);
        allow(r + 57, 8);
    }
    allow(80156, 2);
    allow(80182, 2);
    for (int i = 0; i < 81; ++i) {
        const int s = 81296 + 28 * i;
        if (o.SponsorTreatment == SponsorTreatment::NotAcquainted ||
            o.SponsorTreatment == SponsorTreatment::MaxIntimacy)
            allow(s, 2);
        if (o.SponsorTreatment != SponsorTreatment::None) allow(s + 9, 2);
    }
    allow(101629, 2);
    allow(108048, 1);
    allow(146756, 2);
    allow(146758, 38);
    allow(146797, 8);
    allow(146852, 38);
    allow(146891, 8);
    return allowed;
}
