// How far each character of the window font advances, in pixels, for codes 32 to 127.
#pragma once
#include <array>
#include <cstdint>

inline constexpr std::array<uint8_t, 96> windowFontWidths = {
    8,  5,  6, 10, 7, 12, 10, 3,  5, 5, 7, 7, 4, 5,  3, 4,   // blank ! " # $ % & ' ( ) * + , - . /
    7,  5,  7, 7,  8, 7,  7,  7,  7, 7, 3, 4, 8, 8,  8, 7,   // 0-9 : ; < = > ?
    12, 10, 8, 9,  9, 8,  7,  10, 9, 3, 7, 8, 7, 11, 9, 10,  // @ A-O
    8,  10, 8, 8,  9, 9,  9,  11, 9, 9, 8, 4, 4, 4,  7, 12,  // P-Z [ \ ] ^ _
    4,  8,  8, 7,  8, 8,  6,  8,  7, 3, 4, 7, 3, 11, 7, 8,   // ` a-o
    8,  8,  6, 7,  5, 7,  7,  11, 7, 8, 7, 5, 3, 5,  8, 7,   // p-z { | } ~ and code 127
};
