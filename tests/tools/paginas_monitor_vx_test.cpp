#include "servidor_web/paginas_monitor_vx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qv::teste {
namespace {

RequisicaoRecebida Pedido(const std::string& consulta) {
  RequisicaoRecebida r;
  r.caminho = "/pingrzq/";
  r.consulta = consulta;
  return r;
}

// The replies go in their script's order and the last one repeats; each
// table is kept decoded; a request without the token or the table is
// refused and not kept.
TEST(PaginasMonitorVX, RoteiroEmOrdemETabelasRecebidas) {
  PaginasMonitorVX p;
  EXPECT_EQ(p.Responde(Pedido("VX=tok&N=L%3Ctable%3E")).corpo, "OK");
  RespostaRoteiro stats, zera;
  stats.corpo = "Stats=M20261214\r\n";
  zera.corpo = "ZeraVX";
  p.Roteiro({stats, zera});
  const std::pair<const char*, int> pedidos[] = {
      {"VX=tok&N=D%40%3E|%2300ffff", 200}, {"N=D", 400}, {"VX=tok", 400}, {"VX=tok&N=A", 200}, {"VX=tok&N=A", 200}};
  std::vector<std::string> corpos;
  for (const auto& [consulta, status] : pedidos) {
    const RespostaRoteiro r = p.Responde(Pedido(consulta));
    EXPECT_EQ(r.status, status) << consulta;
    if (status == 200) corpos.push_back(r.corpo);
  }
  EXPECT_EQ(corpos, (std::vector<std::string>{"Stats=M20261214\r\n", "ZeraVX", "ZeraVX"}));
  EXPECT_EQ(p.Tabelas(), (std::vector<std::string>{"L<table>", "D@>|#00ffff", "A", "A"}));
}

// With a script file, each request takes the file's last line as it is
// then: a scenario appends the next reply while the program runs.
TEST(PaginasMonitorVX, ArquivoLidoACadaPedido) {
  const std::filesystem::path arquivo =
      std::filesystem::temp_directory_path() / ("pingrzq_" + std::to_string(::getpid()) + ".txt");
  PaginasMonitorVX p;
  p.ArquivoRoteiro(arquivo.string());
  EXPECT_EQ(p.Responde(Pedido("VX=t&N=L")).corpo, "OK");  // no file yet
  std::ofstream(arquivo) << "Stats=L20261214\n";
  EXPECT_EQ(p.Responde(Pedido("VX=t&N=L")).corpo, "Stats=L20261214");
  std::ofstream(arquivo, std::ios::app) << "ZeraVX\\r\\nStats=M20261215\n\n";
  EXPECT_EQ(p.Responde(Pedido("VX=t&N=L")).corpo, "ZeraVX\r\nStats=M20261215");
  std::filesystem::remove(arquivo);
}

}  // namespace
}  // namespace qv::teste
