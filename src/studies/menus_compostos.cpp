#include "studies/menus_compostos.h"

#include <array>
#include <string_view>

namespace qv {

namespace {

constexpr std::array<std::string_view, 34> kLegendasSS = {
    "Categoria: ZUZ",
    "-",
    ". Super Trade",
    ". Super Vira-Mão",
    ". Super Swing-Trade",
    ". Super Day-Trade",
    ". Super Day-Trade - Opções",
    ". Categoria: Contratos",
    "-",
    "Categoria: Diário e Semanal",
    "-",
    ". Acumulação Estatística",
    ". Super Acumulação Estatística",
    ". Super MMS (Semanal)",
    ". Super MMS (Diário)",
    ". Super MMS Estendida",
    ". Super Agulhadas",
    ". Super Contagem",
    ". Super Sinal",
    "-",
    "Categoria: Candlestick",
    "-",
    ". Candlestick - 3 em 1",
    ". Bebê Abandonado",
    ". Envolvente (Engulfing)",
    ". Piercing / Nuvem Negra",
    ". Ilha de Reversão",
    ". Acumulação Estatística + 3 Candlesticks",
    ". Acumulação Estatística + Bebê Abandonado",
    ". Candlesticks + Super MMS (Diário)",
    "-",
    "Categoria: Intraday",
    "-",
    ". Super MMS Intraday",
};

constexpr std::array<std::string_view, 21> kLegendasSSFut = {
    ". Direz Avara",       "-",
    ". Varelux 1",         ". Varelux 2",
    ". Varelux 3",         ". Varelux 4",
    ". Varelux X",         ". Varelux Light",
    "-",                   ". Varelux Compra 1",
    ". Varelux Compra 2",  ". Varelux Compra 3",
    ". Varelux Compra 4",  ". Varelux Compra X",
    ". Varelux Compra N1", ". Varelux Compra N2",
    ". Varelux Compra NX", ". Varelux Compra XX",
    "-",                   ". Varelux Dólar",
    ". Varelux Dólar Sexta",
};

}  // namespace

const std::array<std::string_view, 34>& LegendasSS() { return kLegendasSS; }
const std::array<std::string_view, 21>& LegendasSSFut() { return kLegendasSSFut; }

}  // namespace qv
