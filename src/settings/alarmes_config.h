#pragma once
// The price and moving-average alarms as the alarm window
// ("Alarme de Médias Móveis e Preço", frmAlarme) keeps them: one section per
// moving-average alarm (Status, Operador, Som), the price alarms in
// AlarmePreco under "<SYMBOL>-Status" and so on, and the symbols in
// AlarmePreco-Papel. The fired latch ("Disparo") belongs to the alarm check
// and is never written here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// In the order of the operator box; the first is the default.
inline constexpr std::array<std::string_view, 5> kOperadoresAlarme{
    "> (Maior)", ">= (Maior ou Igual)", "= (Igual)", "<= (Menor ou Igual)", "< (Menor)"};
// Sorted, as the alarm box lists them.
inline constexpr std::array<std::string_view, 9> kAlarmesMM{
    "Média Móvel Exponencial 1", "Média Móvel Exponencial 2", "Média Móvel Exponencial 3",
    "Média Móvel Exponencial 4", "Média Móvel Simples 1",     "Média Móvel Simples 2",
    "Média Móvel Simples 3",     "Média Móvel Simples 4",     "Média Móvel Simples para Volume"};

struct AlarmeGuardado {
  bool ligado = false;   // Status exactly "ON"
  std::string operador;  // as stored; empty when none
  std::string som;
  std::string preco;     // price alarms only
};

AlarmeGuardado LeAlarmeMM(std::string_view secao);
AlarmeGuardado LeAlarmePreco(std::string_view simbolo);

// The alarm selected when the window opens: of the numbers 1 to 4 in turn
// the exponential and then the simple one that is on, else the volume
// average's when it is on, else the first.
std::string AlarmeMMInicial();

// The symbols of the price alarms, sorted.
std::vector<std::string> SimbolosComAlarme();

// The symbol as it becomes part of a key: upper-case, letters, digits and
// the signs tickers carry ("$", "-", "@", "!", "_", "."); nothing for an
// empty symbol or any other character.
std::optional<std::string> SimboloDoAlarme(std::string_view texto);

// A price as the field keeps it: two decimals in the Brazilian form with
// grouping, "0" for what is not a number.
std::string NormalizaPrecoAlarme(std::string_view texto);

// Writes the alarm on with what is shown, or off (only Status).
void LigaAlarmeMM(std::string_view secao, std::string_view operador, std::string_view som);
void DesligaAlarmeMM(std::string_view secao);
// `simbolo` as SimboloDoAlarme gave it; the symbol joins AlarmePreco-Papel.
void LigaAlarmePreco(const std::string& simbolo, std::string_view operador, std::string_view som,
                     std::string_view preco);
void DesligaAlarmePreco(const std::string& simbolo);

}  // namespace qv
