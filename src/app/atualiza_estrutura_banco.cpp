#include "app/atualiza_estrutura_banco.h"

#include <cctype>

namespace qv {
namespace {

bool ObjetoExiste(BancoDados& banco, std::string_view nome) {
  return !banco.ConsultaValor("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {nome}).EhNulo();
}

// Copies tblDatas to tblDatas2 and back to a new tblDatas, as a select-into
// did: the columns and rows come over, keys and indexes do not. Text columns
// keep comparing without regard to case, as the old engine compared all text.
void RefazTabelaDatas(BancoDados& banco) {
  std::string colunas;
  for (const Linha& l : banco.Consulta("PRAGMA table_info(tblDatas)")) {
    const std::string nome = l.Texto("name");
    if (!IdentificadorValido(nome)) return;
    std::string tipo = l.Texto("type");
    for (char& c : tipo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    colunas += (colunas.empty() ? "" : ", ") + nome;
    if (tipo.empty() || tipo.find("CHAR") != std::string::npos || tipo.find("TEXT") != std::string::npos ||
        tipo.find("CLOB") != std::string::npos)
      colunas += " TEXT COLLATE NOCASE";
    else if (IdentificadorValido(tipo))
      colunas += " " + tipo;
  }
  if (colunas.empty()) return;  // no tblDatas: tried again next time
  colunas = "(" + colunas + ")";

  Transacao t(banco);
  if (!t.Iniciada()) return;
  if (banco.Executa("CREATE TABLE tblDatas2 " + colunas) &&
      banco.Executa("INSERT INTO tblDatas2 SELECT * FROM tblDatas") &&
      banco.Executa("DROP TABLE tblDatas") &&
      banco.Executa("CREATE TABLE tblDatas " + colunas) &&
      banco.Executa("INSERT INTO tblDatas SELECT * FROM tblDatas2"))
    t.Confirma();
}

}  // namespace

void AtualizaEstruturaBanco(BancoDados& banco) {
  if (!banco.Aberto()) return;
  banco.ExecutaIgnorandoErro(
      "CREATE TABLE tblEX (Papel TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, Tipo TEXT COLLATE NOCASE, "
      "RazaoVol TEXT COLLATE NOCASE, Perc TEXT COLLATE NOCASE, PrecoNovo TEXT COLLATE NOCASE, "
      "Libera TEXT COLLATE NOCASE)");
  banco.Executa("DELETE FROM tblEX WHERE Libera IS NULL OR Libera = ''");
  banco.ExecutaIgnorandoErro("DROP TABLE tblTaxa");
  if (!ObjetoExiste(banco, "tblDatas2")) RefazTabelaDatas(banco);
}


}  // namespace qv
