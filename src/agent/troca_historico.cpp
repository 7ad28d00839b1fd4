/*
 * Puts a downloaded history database in the place of the main one. TrocaHistorico has the file
 * checked by VerificaBancoHistorico, swaps it in with the old one kept aside, reopens the main
 * connection and writes the install rows into the new file. The old copy is deleted only at the
 * end, so a failure to reopen leaves it on disk.
 */
#include "agent/troca_historico.h"

#include <unistd.h>

#include "agent/importa_cotacoes.h"
#include "data/con_db.h"
#include "platform/banco_dados.h"

namespace qv {

bool VerificaBancoHistorico(const std::string& caminho, std::string& motivo) {
  BancoDados b;
  if (!b.Abre(caminho, false)) {
    motivo = "o arquivo não abre como banco de dados";
    return false;
  }
  // SQLite answers with the single text "ok" when it finds no damage; otherwise the first row
  // describes a problem.
  const Valor integridade = b.ConsultaValor("PRAGMA integrity_check");
  if (integridade.Texto() != "ok") {
    motivo = "o banco de dados está danificado";
    return false;
  }
  for (const char* tabela : {"tblCot", "tblPapel", "tblDatas", "tblDolar"}) {
    // SQLite table names ignore case, but comparing text in sqlite_master does not, hence NOCASE.
    if (b.ConsultaValor("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {tabela})
            .EhNulo()) {
      motivo = std::string("falta a tabela ") + tabela;
      return false;
    }
  }
  if (b.ConsultaValor("SELECT 1 FROM tblCot WHERE Papel = 'TSPP4' AND Data = '20050103'").EhNulo()) {
    motivo = "o banco de dados não traz o histórico completo";
    return false;
  }
  // The connection is closed before the caller moves the file.
  b.Fecha();
  return true;
}

FimTrocaHistorico TrocaHistorico(const std::string& novo, const std::vector<std::string>& datasInstaladas,
                                 const std::string& item, std::string& motivo) {
  if (!VerificaBancoHistorico(novo, motivo)) {
    ::unlink(novo.c_str());
    return FimTrocaHistorico::Invalido;
  }
  const std::string deLado = CaminhoBanco(PapelBanco::BancoPrincipal).substr(0) ;
  // The copy sits in the main database's own folder; the "/" is kept by the + 1.
  const std::string copia = deLado.substr(0, deLado.rfind('/') + 1) + "borvel2.mdb";
  switch (TrocaBancoPrincipal(novo, copia)) {
    case FimTrocaBanco::EmUso:
      motivo = "o banco de dados está em uso";
      return FimTrocaHistorico::EmUso;
    case FimTrocaBanco::Falha:
      motivo = "não foi possível pôr o banco de dados no lugar";
      AbreBancoPrincipalExistente(motivo);
      return FimTrocaHistorico::Falha;
    case FimTrocaBanco::Trocado:
      break;
  }
  std::string erro;
  if (!AbreBancoPrincipalExistente(erro)) {
    motivo = erro;
    return FimTrocaHistorico::Falha;
  }
  BancoDados& b = ConexaoDB();
  {
    // The rows go in as one transaction. A date the new file already lists is skipped, so carrying
    // over adds no duplicates.
    Transacao t(b);
    for (const std::string& d : datasInstaladas)
      if (b.ConsultaValor("SELECT 1 FROM tblDatas WHERE Data = ?", {d}).EhNulo())
        b.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {d});
    b.Executa("INSERT INTO tblDatas (Data) VALUES (?)", {item});
    MarcaSemNegocios(b);
    t.Confirma();
  }
  // SQLite may keep these companion files beside a database, so they go along with the copy.
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) ::unlink((copia + sufixo).c_str());
  return FimTrocaHistorico::Trocado;
}

}  // namespace qv
