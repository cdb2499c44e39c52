/*
 * Identifies the kinds of addition by text fixed at compile time. A kind is only a view of a
 * string literal, so passing one by value copies no characters, and the text it points to lives as
 * long as the program.
 */
#pragma once

#include <string_view>

namespace torvane {

/// Says which attack, or that a shield, is meant.
struct AdditionKind {
    /// Also the key of the pool in which packs of the kind wait between uses.
    std::string_view text;

    // Compares the characters, not the addresses, so two kinds with equal text are the same kind
    // even if they were made in different places.
    friend constexpr bool operator==(AdditionKind, AdditionKind) = default;
};

// Each text has to differ from the others below, because it is both the identity and the pool key:
// two constants with one text would compare equal and draw on the same pool.
inline constexpr AdditionKind GroundBasicAttack{"packs.addition.ns:GroundBasicAttack"};
inline constexpr AdditionKind GroundLastBasicAttack{"packs.addition.ns:GroundLastBasicAttack"};
inline constexpr AdditionKind AirBasicAttack{"packs.addition.ns:AirBasicAttack"};
inline constexpr AdditionKind SinDAttack{"packs.addition.ns:SinDAttack"};
inline constexpr AdditionKind CoreDAttack{"packs.addition.ns:CoreDAttack"};
inline constexpr AdditionKind CrystalDAttack{"packs.addition.ns:CrystalDAttack"};
inline constexpr AdditionKind EternalDAttack{"packs.addition.ns:EternalDAttack"};
inline constexpr AdditionKind FaithDAttack{"packs.addition.ns:FaithDAttack"};
inline constexpr AdditionKind FaithBoxing{"packs.addition.ns:FaithBoxing"};
inline constexpr AdditionKind FaithRock{"packs.addition.ns:FaithRock"};
inline constexpr AdditionKind GraveDAttack{"packs.addition.ns:GraveDAttack"};
inline constexpr AdditionKind GraveFire{"packs.addition.ns:GraveFire"};
inline constexpr AdditionKind GraveSickle{"packs.addition.ns:GraveSickle"};
inline constexpr AdditionKind GraveGraveyard{"packs.addition.ns:GraveGraveyard"};
inline constexpr AdditionKind SwordDropGenerator{"packs.addition.ns:SwordDropGenerator"};
inline constexpr AdditionKind SwordDrop{"packs.addition.ns:SwordDrop"};
inline constexpr AdditionKind SwordGas{"packs.addition.ns:SwordGas"};
inline constexpr AdditionKind EternalShining{"packs.addition.ns:EternalShining"};
inline constexpr AdditionKind EternalBook{"packs.addition.ns:EternalBook"};
inline constexpr AdditionKind SkeletonDArrow{"packs.addition.ns:SkeletonDArrow"};
inline constexpr AdditionKind SkeletonD2Arrow{"packs.addition.ns:SkeletonD2Arrow"};
inline constexpr AdditionKind SkeletonD3Arrow{"packs.addition.ns:SkeletonD3Arrow"};
inline constexpr AdditionKind Protector{"packs.addition.ns:Protector"};

} // namespace torvane
