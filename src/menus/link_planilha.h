#pragma once
// Starting the spreadsheet link from its dialog: the sheet name the user
// typed becomes the name of the CSV file the chart windows feed, so it must
// name a file directly inside the program's Arquivos/Planilhas folder.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class GraficosDoProcesso;

// The sheet's file, "<pasta>/<nome>.csv", when the name is a valid sheet
// name whose file stays directly inside `pasta`; no value otherwise (a path,
// "..", a separator, a control character, more than 31 characters...).
std::optional<std::string> ArquivoDaPlanilha(std::string_view pasta, std::string_view nome);

// The message for a name that cannot be a sheet's file.
inline constexpr std::string_view kNomePlanilhaInvalido =
    "Nome de planilha inválido.\r\nUse de 1 a 31 caracteres, sem \\ / ? * [ ] : \" < > |, "
    "sem começar com ponto e sem terminar com ponto ou espaço.";

// Switches the link on in every chart window of the process that has been
// created: the sheet name (empty: the link feeds nothing), the row letter
// ("L" for a Portuguese spreadsheet program, `ingles` gives "R") and the
// link's mark; the sheet name also goes into the session, which hands it to
// chart processes started later. The windows repaint, so the feed starts.
void AtivaLinkPlanilha(const GraficosDoProcesso& graficos, const std::string& planilha, bool ingles);

}  // namespace qv
