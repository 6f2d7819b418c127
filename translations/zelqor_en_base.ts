<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>input</name>
    <message>
        <source>本构</source>
        <translation>law</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（%2）%3</source>
        <translation>%1 (%2) %3</translation>
    </message>
    <message>
        <source>极限应变 %1 超过%2的极限应变（最小 %3）</source>
        <translation>Limit strain %1 is past the ultimate strain of %2 (the smallest is %3)</translation>
    </message>
    <message>
        <source>%1为 %2，超过了所用混凝土本构的极限应变：%3；搜索会计算超过本构极限应变的混凝土，应在 -%4 到 0 之间。</source>
        <translation>%1 is %2, beyond the ultimate strain of the concrete laws in use: %3. The search would use concrete past the end of its law; it should lie between -%4 and 0.</translation>
    </message>
    <message>
        <source>%1为 %2，超过%3（%4）的两倍：搜索只算到 %5，约束混凝土的强度和延性大多显示不出来；要计入约束效果，应把%3改为约 -%6。</source>
        <translation>%1 is %2, more than twice %3 (%4): the search stops at %5, so most of the strength and ductility of the confined concrete does not show. To take the confinement into account, set %3 to about -%6.</translation>
    </message>
    <message>
        <source>%1 的 εcu %2 超过极限应变的两倍，约束效果显示不出来</source>
        <translation>εcu %2 of %1 is more than twice the limit strain; the confinement does not show</translation>
    </message>
    <message>
        <source>%1为 %2，小于搜索可达的钢材应变 %3（受拉极限 %4，或更大的混凝土极限应变）：超过断裂应变的钢材按应力为 0 计算；应不小于 %3。</source>
        <translation>%1 is %2, less than the steel strain the search can reach, %3 (tension limit %4, or a larger concrete limit strain): steel past its fracture strain is taken with zero stress. It should be at least %3.</translation>
    </message>
    <message>
        <source>%1 的 εsu %2 小于 %3，超过处按断裂计算</source>
        <translation>εsu %2 of %1 is less than %3; steel beyond it counts as fractured</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>输入有误</source>
        <translation>invalid input</translation>
    </message>
    <message>
        <source>所用本构的极限应变：%1。</source>
        <translation>Ultimate strains of the laws in use: %1.</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：%3。</source>
        <translation>&quot;%1&quot; is %2, out of range: %3.</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 之间的整数</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>应为 -0.1 到 0 之间的负数（压应变为负）</source>
        <translation>must be a negative number from -0.1 to 0 (compressive strains are negative)</translation>
    </message>
    <message>
        <source>截面类型“%1”没有保护层内的纵筋和箍筋（钢管自身约束混凝土）：请直接填写核心尺寸和纵筋。</source>
        <translation>The section type &quot;%1&quot; has no bars and hoops in a concrete cover (its steel tube confines the concrete itself): type the core and the bars directly.</translation>
    </message>
    <message>
        <source>%1为 %2：下降段在其极限应变 %3 处应力降为 0，而%4为 %5，搜索到达该应变：该区混凝土在那里不承受压力，NMAX 只计其余材料。</source>
        <translation>%1 is %2: the descending branch falls to zero stress at its ultimate strain %3, and %4 is %5, so the search reaches that strain: this zone&apos;s concrete carries nothing there, and NMAX counts the other materials only.</translation>
    </message>
    <message>
        <source>%1 的 fcu 为 0，极限应变处不承受压力</source>
        <translation>fcu of %1 is 0: it carries nothing at the limit strain</translation>
    </message>
    <message>
        <source>“%1”中的“%2”不是数：应为一个或几个以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。</source>
        <translation>&quot;%2&quot; in &quot;%1&quot; is not a number: expected one or more axial forces separated by commas (kN, compression positive), e.g. &quot;1200, 3600&quot;.</translation>
    </message>
    <message>
        <source>“%1”中的 %2 超出允许范围：%3。</source>
        <translation>%2 in &quot;%1&quot; is out of range: %3.</translation>
    </message>
    <message>
        <source>“%1”为“%2”：应为一个或几个以逗号分隔的轴力（kN，受压为正），如“1200, 3600”。</source>
        <translation>&quot;%1&quot; is &quot;%2&quot;: expected one or more axial forces separated by commas (kN, compression positive), e.g. &quot;1200, 3600&quot;.</translation>
    </message>
    <message>
        <source>“%1”为“%2”，有 %3 个轴力：最多 %4 个。</source>
        <translation>&quot;%1&quot; is &quot;%2&quot;, %3 axial forces: at most %4.</translation>
    </message>
</context>
<context>
    <name>materials</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>混凝土强度等级“%1”中没有数字：等级名中的数字即立方体抗压强度标准值fcu,k。</source>
        <translation>The concrete grade &quot;%1&quot; has no number: the number in a grade&apos;s name is its cube strength fcu,k.</translation>
    </message>
    <message>
        <source>“%1”选为 %2：型钢的强度按钢板厚度取值（GB 50017-2017 表4.4.1），而截面类型“%3”没有型钢或钢管。请选“自定义”，直接填写 fy 和 Es。</source>
        <translation>&quot;%1&quot; is set to %2: the strength of a steel shape depends on its plate thickness (GB 50017-2017 Table 4.4.1), but the section type &quot;%3&quot; has no steel shape or tube. Choose &quot;Custom&quot; and enter fy and Es directly.</translation>
    </message>
    <message>
        <source>“%1”为 %2 mm，超过 %3 在强度表中的最大厚度 %4 mm（GB 50017-2017 表4.4.1）。请选“自定义”，直接填写 fy 和 Es。</source>
        <translation>&quot;%1&quot; is %2 mm, more than the largest thickness of %3 in the strength table, %4 mm (GB 50017-2017 Table 4.4.1). Choose &quot;Custom&quot; and enter fy and Es directly.</translation>
    </message>
    <message>
        <source>设计值</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>标准值</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <source>强度等级</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>取值</source>
        <translation>strength basis</translation>
    </message>
    <message>
        <source>强度等级表第 %1 行有误：%2。</source>
        <translation>Line %1 of the grade table is wrong: %2.</translation>
    </message>
    <message>
        <source>“%1”%2应为不小于 0 的数</source>
        <translation>&quot;%1&quot; %2 must be a number not below 0</translation>
    </message>
    <message>
        <source>缺少表名或强度等级</source>
        <translation>the table name or the grade is missing</translation>
    </message>
    <message>
        <source>应有 %1 列，实有 %2 列</source>
        <translation>expected %1 columns, found %2</translation>
    </message>
    <message>
        <source>“%1”有多行：同一等级的多行按板厚 t_max 分档，须由小到大排列</source>
        <translation>&quot;%1&quot; has several lines: the lines of one grade are steps of plate thickness t_max and must rise</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>混凝土规范简化版</source>
        <translation>Code, simplified</translation>
    </message>
    <message>
        <source>峰值应变应在极限应变之前</source>
        <translation>the peak strain must come before the ultimate strain</translation>
    </message>
    <message>
        <source>规范曲线</source>
        <translation>Code curve</translation>
    </message>
    <message>
        <source>下降段</source>
        <translation>Descending branch</translation>
    </message>
    <message>
        <source>Mander 约束混凝土</source>
        <translation>Mander confined concrete</translation>
    </message>
    <message>
        <source>简化本构</source>
        <translation>Elastic-plastic</translation>
    </message>
    <message>
        <source>双折线强化</source>
        <translation>Bilinear hardening</translation>
    </message>
    <message>
        <source>边缘区混凝土本构</source>
        <translation>Edge concrete law</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)</source>
        <translation>Core concrete law (1)</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)</source>
        <translation>Core concrete law (2)</translation>
    </message>
    <message>
        <source>钢筋本构</source>
        <translation>Rebar law</translation>
    </message>
    <message>
        <source>型钢本构</source>
        <translation>Steel shape law</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：不能大于“%3”（%4），%5。</source>
        <translation>&quot;%1&quot; is %2, out of range: it must not exceed &quot;%3&quot; (%4); %5.</translation>
    </message>
    <message>
        <source>应为 1 到 100000 之间的数（单位 mm）</source>
        <translation>must be a number from 1 to 100000 (mm)</translation>
    </message>
    <message>
        <source>核心宽度bc(mm)</source>
        <translation>Core width bc (mm)</translation>
    </message>
    <message>
        <source>核心高度dc(mm)</source>
        <translation>Core depth dc (mm)</translation>
    </message>
    <message>
        <source>X向每边纵筋根数（含角筋）</source>
        <translation>Bars on each X face (corners included)</translation>
    </message>
    <message>
        <source>应为 2 到 10000 之间的整数（两端的角筋也计入）</source>
        <translation>must be a whole number from 2 to 10000 (the corner bars at both ends count)</translation>
    </message>
    <message>
        <source>Y向每边纵筋根数（含角筋）</source>
        <translation>Bars on each Y face (corners included)</translation>
    </message>
    <message>
        <source>纵筋直径(mm)</source>
        <translation>Bar diameter (mm)</translation>
    </message>
    <message>
        <source>纵筋总面积As(mm²)</source>
        <translation>Area of all bars As (mm²)</translation>
    </message>
    <message>
        <source>应为 0 到 1e10 之间的数（单位 mm²）</source>
        <translation>must be a number from 0 to 1e10 (mm²)</translation>
    </message>
    <message>
        <source>箍筋直径(mm)</source>
        <translation>Hoop diameter (mm)</translation>
    </message>
    <message>
        <source>箍筋间距s(mm)</source>
        <translation>Hoop spacing s (mm)</translation>
    </message>
    <message>
        <source>X向箍筋肢数</source>
        <translation>Hoop legs along X</translation>
    </message>
    <message>
        <source>应为 2 到 10000 之间的整数（一个封闭箍筋在每个方向有 2 肢）</source>
        <translation>must be a whole number from 2 to 10000 (a closed hoop has 2 legs each way)</translation>
    </message>
    <message>
        <source>Y向箍筋肢数</source>
        <translation>Hoop legs along Y</translation>
    </message>
    <message>
        <source>箍筋屈服强度fyh(MPa)</source>
        <translation>Hoop yield strength fyh (MPa)</translation>
    </message>
    <message>
        <source>应为 1 到 10000 之间的数（单位 MPa）</source>
        <translation>must be a number from 1 to 10000 (MPa)</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：%3。</source>
        <translation>&quot;%1&quot; is %2, out of range: %3.</translation>
    </message>
    <message>
        <source>核心直径ds(mm)</source>
        <translation>Core diameter ds (mm)</translation>
    </message>
    <message>
        <source>应大于箍筋直径（%1 mm），相邻的箍筋才不重叠</source>
        <translation>it must be greater than the hoop diameter (%1 mm), so that neighbouring hoops do not overlap</translation>
    </message>
    <message>
        <source>应小于核心的面积（%1 mm²）</source>
        <translation>it must be less than the area of the core (%1 mm²)</translation>
    </message>
    <message>
        <source>相邻纵筋的净距为 %1 mm，应大于 0：纵筋太多或太粗，放不下</source>
        <translation>the clear distance between neighbouring bars is %1 mm and must be greater than 0: the bars are too many or too thick to fit</translation>
    </message>
    <message>
        <source>纵筋之间的拱形未约束区 Σw&apos;²/6 占满了核心（%1 倍）：应增加纵筋根数</source>
        <translation>the unconfined arches between the bars, Σw&apos;²/6, fill the whole core (%1 times it): more bars are needed</translation>
    </message>
    <message>
        <source>箍筋净距 s&apos; 应小于核心最小尺寸的两倍（%1 mm），否则两道箍筋之间没有受约束的核心</source>
        <translation>the clear spacing s&apos; must be less than twice the smallest core dimension (%1 mm); otherwise no core is confined between two hoops</translation>
    </message>
    <message>
        <source>下降段的应力由峰值 fc 降到 fcu，fcu 高于 fc 时曲线反而上升</source>
        <translation>the descending branch falls from its peak fc to fcu; with fcu above fc it would rise instead</translation>
    </message>
    <message>
        <source>应不大于 0.3 fc（%1 MPa），Mander 的约束强度公式只标定到 f&apos;l = 0.3 fc，超出后不再可靠：f&apos;l 超过约 2.4 fc 时算得的 f&apos;cc 反而下降，再大则成为负值</source>
        <translation>it must be at most 0.3 fc (%1 MPa), the range Mander&apos;s confined strength was calibrated for; beyond it the formula is not reliable: past about 2.4 fc the computed f&apos;cc falls, and further on it turns negative</translation>
    </message>
    <message>
        <source>由它算得的约束强度 f&apos;cc 应大于 fc（%1 MPa）；未约束的混凝土请选用其他本构</source>
        <translation>the confined strength f&apos;cc it gives must be greater than fc (%1 MPa); choose another law for unconfined concrete</translation>
    </message>
    <message>
        <source>应大于约束峰值处的割线模量 f&apos;cc/εcc（%1 MPa）</source>
        <translation>must be greater than the secant modulus at the confined peak, f&apos;cc/εcc (%1 MPa)</translation>
    </message>
    <message>
        <source>极限应变应不小于约束峰值应变 εcc（%1）</source>
        <translation>the ultimate strain must not be less than the strain at the confined peak, εcc (%1)</translation>
    </message>
    <message>
        <source>断裂应变应不小于屈服应变 fy/Es（%1）</source>
        <translation>the fracture strain must be at least the yield strain fy/Es (%1)</translation>
    </message>
    <message>
        <source>无法算出</source>
        <translation>cannot be computed</translation>
    </message>
    <message>
        <source>峰值 fc、ε0 与极限应变 εcu 相同，上升段 Concrete01 为 n = 2 的抛物线，本程序 n = %1</source>
        <translation>same peak fc, ε0 and ultimate strain εcu; the rising branch of Concrete01 is a parabola with n = 2, this program&apos;s n = %1</translation>
    </message>
    <message>
        <source>受拉不计；0 &lt; ε ≤ e0 时 σ = fc·[2ε/e0 − (ε/e0)²]，其后 σ = fc。曲线画到 ecu，超过 ecu 仍保持 fc。</source>
        <translation>No tension; for 0 &lt; ε ≤ e0, σ = fc·[2ε/e0 − (ε/e0)²], then σ = fc. The curve is drawn to ecu; beyond ecu the stress stays fc.</translation>
    </message>
    <message>
        <source>GB 50010-2010 第 6.2.6 条。受拉不计；0 &lt; ε ≤ ε0 时 σ = fc·[1 − (1 − ε/ε0)^n]，ε0 &lt; ε ≤ εcu 时 σ = fc；n = 2 − (fcu,k − 50)/60（不大于 2），ε0 = 0.002 + 0.5(fcu,k − 50)×10⁻⁵（不小于 0.002），εcu = 0.0033 − (fcu,k − 50)×10⁻⁵（不大于 0.0033）。超过 εcu 仍保持 fc。</source>
        <translation>GB 50010-2010, clause 6.2.6. No tension; for 0 &lt; ε ≤ ε0, σ = fc·[1 − (1 − ε/ε0)^n]; for ε0 &lt; ε ≤ εcu, σ = fc; n = 2 − (fcu,k − 50)/60 (at most 2), ε0 = 0.002 + 0.5(fcu,k − 50)×10⁻⁵ (at least 0.002), εcu = 0.0033 − (fcu,k − 50)×10⁻⁵ (at most 0.0033). Beyond εcu the stress stays fc.</translation>
    </message>
    <message>
        <source>受拉不计；0 &lt; ε ≤ e0 时 σ = fc·[2ε/e0 − (ε/e0)²]，e0 到 ecu 之间由 fc 直线降到 fcu，超过 ecu 保持 fcu。</source>
        <translation>No tension; for 0 &lt; ε ≤ e0, σ = fc·[2ε/e0 − (ε/e0)²]; from e0 to ecu the stress falls linearly from fc to fcu; beyond ecu it stays fcu.</translation>
    </message>
    <message>
        <source>Mander、Priestley、Park（1988）约束混凝土。f&apos;cc = fc·[−1.254 + 2.254·√(1 + 7.94f&apos;l/fc) − 2f&apos;l/fc]，εcc = 0.002·[1 + 5(f&apos;cc/fc − 1)]，Esec = f&apos;cc/εcc，r = Ec/(Ec − Esec)；受拉不计，0 &lt; ε ≤ εcu 时 σ = f&apos;cc·x·r/(r − 1 + x^r)，x = ε/εcc；超过 εcu 应力为 0（压碎）。</source>
        <translation>Mander, Priestley, Park (1988) confined concrete. f&apos;cc = fc·[−1.254 + 2.254·√(1 + 7.94f&apos;l/fc) − 2f&apos;l/fc], εcc = 0.002·[1 + 5(f&apos;cc/fc − 1)], Esec = f&apos;cc/εcc, r = Ec/(Ec − Esec); no tension; for 0 &lt; ε ≤ εcu, σ = f&apos;cc·x·r/(r − 1 + x^r), x = ε/εcc; beyond εcu the stress is 0 (crushing).</translation>
    </message>
    <message>
        <source>本程序在断裂应变 εsu 之后应力为 0，Steel01 一直强化、不断裂；需要断裂时可用 MinMax 材料包装：-min %1 -max %2</source>
        <translation>this program&apos;s stress is 0 beyond the rupture strain εsu, while Steel01 keeps hardening and never ruptures; for rupture wrap it in a MinMax material: -min %1 -max %2</translation>
    </message>
    <message>
        <source>拉压对称；|ε| ≤ εy = fy/Es 时 σ = Es·ε，其后 |σ| = fy（理想弹塑性，没有极限应变）。</source>
        <translation>Symmetric in tension and compression; for |ε| ≤ εy = fy/Es, σ = Es·ε, then |σ| = fy (elastic-perfectly plastic, no ultimate strain).</translation>
    </message>
    <message>
        <source>拉压对称；|ε| ≤ εy = fy/Es 时 σ = Es·ε，其后 |σ| = fy + b·Es·(|ε| − εy)，直到断裂应变 εsu，fu 为 εsu 处的应力；超过 εsu 应力为 0（断裂）。</source>
        <translation>Symmetric in tension and compression; for |ε| ≤ εy = fy/Es, σ = Es·ε, then |σ| = fy + b·Es·(|ε| − εy) up to the rupture strain εsu; fu is the stress at εsu; beyond εsu the stress is 0 (rupture).</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>应为 1 到 100000 之间的数（单位 mm）</source>
        <translation>must be a number from 1 to 100000 (mm)</translation>
    </message>
    <message>
        <source>应为 0 到 100000 之间的数（单位 mm）</source>
        <translation>must be a number from 0 to 100000 (mm)</translation>
    </message>
    <message>
        <source>应为大于 0、不超过 10000 的数（单位 MPa）</source>
        <translation>must be a number above 0 and at most 10000 (MPa)</translation>
    </message>
    <message>
        <source>应为 0 到 10000 之间的数（单位 MPa）</source>
        <translation>must be a number from 0 to 10000 (MPa)</translation>
    </message>
    <message>
        <source>应为 0 到 1 之间的数</source>
        <translation>must be a number from 0 to 1</translation>
    </message>
    <message>
        <source>应为 1 到 1000000 之间的整数（1 只给出纯拉、纯压两个端点）</source>
        <translation>must be a whole number from 1 to 1000000 (1 gives only the two end points, pure tension and pure compression)</translation>
    </message>
    <message>
        <source>应为 -1e12 到 1e12 之间的数（单位 kN）</source>
        <translation>must be a number from -1e12 to 1e12 (kN)</translation>
    </message>
    <message>
        <source>应为 0 到 1e12 之间的数（单位 kN）</source>
        <translation>must be a number from 0 to 1e12 (kN)</translation>
    </message>
    <message>
        <source>应为 -1000000 到 1000000 之间的数</source>
        <translation>must be a number from -1000000 to 1000000</translation>
    </message>
    <message>
        <source>应为大于 0、不超过 1000000 的数</source>
        <translation>must be a number above 0 and at most 1000000</translation>
    </message>
    <message>
        <source>只能是 0（不勾选）或 1（勾选）</source>
        <translation>can only be 0 (not ticked) or 1 (ticked)</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>Whole number</translation>
    </message>
    <message>
        <source>应变（无量纲）</source>
        <translation>Strain (no unit)</translation>
    </message>
    <message>
        <source>列号：1 到 40 的整数</source>
        <translation>Column number: a whole number from 1 to 40</translation>
    </message>
    <message>
        <source>单位：%1</source>
        <translation>Unit: %1</translation>
    </message>
    <message>
        <source>应为</source>
        <translation>must be</translation>
    </message>
    <message>
        <source>取值</source>
        <translation>Allowed:</translation>
    </message>
    <message>
        <source>计算结果%1中出现了无穷大或非数值，结果没有输出：请检查%2。</source>
        <translation>The result %1 contains infinite or invalid values and was not output: check %2.</translation>
    </message>
    <message>
        <source>截面尺寸、钢筋、型钢与网格数量的输入</source>
        <translation>the section sizes, bars, steel shapes and mesh counts</translation>
    </message>
    <message>
        <source>截面尺寸、材料本构参数和曲线计算参数（极限应变、迭代步数、外延长系数）的输入</source>
        <translation>the section sizes, the material law parameters and the curve settings (limit strain, iteration counts, range factor)</translation>
    </message>
    <message>
        <source>（第 %1 根纤维的位置或面积）</source>
        <translation>(position or area of fiber %1)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>截面类型</source>
        <translation>Section type</translation>
    </message>
    <message>
        <source>截面宽度B</source>
        <translation>Section width B</translation>
    </message>
    <message>
        <source>截面宽度H</source>
        <translation>Section depth H</translation>
    </message>
    <message>
        <source>保护层厚度as</source>
        <translation>Cover as</translation>
    </message>
    <message>
        <source>Y方向板厚</source>
        <translation>Plate thickness, Y</translation>
    </message>
    <message>
        <source>扣除钢筋和型钢占用的混凝土</source>
        <translation>Deduct concrete under bars and steel</translation>
    </message>
    <message>
        <source>X方向划分网格数量</source>
        <translation>Mesh divisions, X</translation>
    </message>
    <message>
        <source>Y方向划分网格数量</source>
        <translation>Mesh divisions, Y</translation>
    </message>
    <message>
        <source>X方向钢筋：排数</source>
        <translation>X bars: Rows</translation>
    </message>
    <message>
        <source>X方向钢筋：根数</source>
        <translation>X bars: Bars per row</translation>
    </message>
    <message>
        <source>X方向钢筋：直径</source>
        <translation>X bars: Diameter</translation>
    </message>
    <message>
        <source>Y方向钢筋：排数</source>
        <translation>Y bars: Rows</translation>
    </message>
    <message>
        <source>Y方向钢筋：根数</source>
        <translation>Y bars: Bars per row</translation>
    </message>
    <message>
        <source>Y方向钢筋：直径</source>
        <translation>Y bars: Diameter</translation>
    </message>
    <message>
        <source>角部钢筋：根数</source>
        <translation>Corner bars: Bars per corner</translation>
    </message>
    <message>
        <source>角部钢筋：直径</source>
        <translation>Corner bars: Diameter</translation>
    </message>
    <message>
        <source>型钢Y方向：截面高度h</source>
        <translation>Steel shape Y: Depth h</translation>
    </message>
    <message>
        <source>型钢Y方向：截面宽度b</source>
        <translation>Steel shape Y: Width b</translation>
    </message>
    <message>
        <source>型钢Y方向：翼缘厚度tf</source>
        <translation>Steel shape Y: Flange thickness tf</translation>
    </message>
    <message>
        <source>型钢Y方向：腹板厚度tw</source>
        <translation>Steel shape Y: Web thickness tw</translation>
    </message>
    <message>
        <source>型钢X方向：截面高度h</source>
        <translation>Steel shape X: Depth h</translation>
    </message>
    <message>
        <source>型钢X方向：截面宽度b</source>
        <translation>Steel shape X: Width b</translation>
    </message>
    <message>
        <source>型钢X方向：翼缘厚度tf</source>
        <translation>Steel shape X: Flange thickness tf</translation>
    </message>
    <message>
        <source>型钢X方向：腹板厚度tw</source>
        <translation>Steel shape X: Web thickness tw</translation>
    </message>
    <message>
        <source>翼缘划分网格数量</source>
        <translation>Flange mesh</translation>
    </message>
    <message>
        <source>腹板划分网格数量</source>
        <translation>Web mesh</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：本构类型</source>
        <translation>Edge concrete: Law</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：强度等级</source>
        <translation>Edge concrete: Grade</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：强度取值</source>
        <translation>Edge concrete: Strength basis</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：受压屈服强度fc</source>
        <translation>Edge concrete: Compressive strength fc</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：屈服强度对应应变e0</source>
        <translation>Edge concrete: Strain e0 at fc</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：极限强度fcu</source>
        <translation>Edge concrete: Ultimate strength fcu</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：极限强度对应应变ecu</source>
        <translation>Edge concrete: Strain ecu at fcu</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：OPENSEES材料编号</source>
        <translation>Edge concrete: OpenSees material tag</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：立方体抗压强度标准值fcu,k</source>
        <translation>Edge concrete: Cube strength fcu,k</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：有效侧向约束应力f&apos;l</source>
        <translation>Edge concrete: Confining stress f&apos;l</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：弹性模量Ec</source>
        <translation>Edge concrete: Elastic modulus Ec</translation>
    </message>
    <message>
        <source>边缘区混凝土本构：约束混凝土极限应变εcu</source>
        <translation>Edge concrete: Confined ultimate strain εcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：本构类型</source>
        <translation>Core concrete (1): Law</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：强度等级</source>
        <translation>Core concrete (1): Grade</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：强度取值</source>
        <translation>Core concrete (1): Strength basis</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：受压屈服强度fc</source>
        <translation>Core concrete (1): Compressive strength fc</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：屈服强度对应应变e0</source>
        <translation>Core concrete (1): Strain e0 at fc</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：极限强度fcu</source>
        <translation>Core concrete (1): Ultimate strength fcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：极限强度对应应变ecu</source>
        <translation>Core concrete (1): Strain ecu at fcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：OPENSEES材料编号</source>
        <translation>Core concrete (1): OpenSees material tag</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：立方体抗压强度标准值fcu,k</source>
        <translation>Core concrete (1): Cube strength fcu,k</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：有效侧向约束应力f&apos;l</source>
        <translation>Core concrete (1): Confining stress f&apos;l</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：弹性模量Ec</source>
        <translation>Core concrete (1): Elastic modulus Ec</translation>
    </message>
    <message>
        <source>核心区混凝土本构(1)：约束混凝土极限应变εcu</source>
        <translation>Core concrete (1): Confined ultimate strain εcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：本构类型</source>
        <translation>Core concrete (2): Law</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：强度等级</source>
        <translation>Core concrete (2): Grade</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：强度取值</source>
        <translation>Core concrete (2): Strength basis</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：受压屈服强度fc</source>
        <translation>Core concrete (2): Compressive strength fc</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：屈服强度对应应变e0</source>
        <translation>Core concrete (2): Strain e0 at fc</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：极限强度fcu</source>
        <translation>Core concrete (2): Ultimate strength fcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：极限强度对应应变ecu</source>
        <translation>Core concrete (2): Strain ecu at fcu</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：OPENSEES材料编号</source>
        <translation>Core concrete (2): OpenSees material tag</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：立方体抗压强度标准值fcu,k</source>
        <translation>Core concrete (2): Cube strength fcu,k</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：有效侧向约束应力f&apos;l</source>
        <translation>Core concrete (2): Confining stress f&apos;l</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：弹性模量Ec</source>
        <translation>Core concrete (2): Elastic modulus Ec</translation>
    </message>
    <message>
        <source>核心区混凝土本构(2)：约束混凝土极限应变εcu</source>
        <translation>Core concrete (2): Confined ultimate strain εcu</translation>
    </message>
    <message>
        <source>钢筋本构：本构类型</source>
        <translation>Rebar: Law</translation>
    </message>
    <message>
        <source>钢筋本构：牌号</source>
        <translation>Rebar: Grade</translation>
    </message>
    <message>
        <source>钢筋本构：强度取值</source>
        <translation>Rebar: Strength basis</translation>
    </message>
    <message>
        <source>钢筋本构：弹性模量 Es</source>
        <translation>Rebar: Elastic modulus Es</translation>
    </message>
    <message>
        <source>钢筋本构：屈服强度fy</source>
        <translation>Rebar: Yield strength fy</translation>
    </message>
    <message>
        <source>钢筋本构：OPENSEES材料编号</source>
        <translation>Rebar: OpenSees material tag</translation>
    </message>
    <message>
        <source>钢筋本构：强化系数b</source>
        <translation>Rebar: Hardening ratio b</translation>
    </message>
    <message>
        <source>钢筋本构：断裂应变εsu</source>
        <translation>Rebar: Fracture strain εsu</translation>
    </message>
    <message>
        <source>型钢本构：本构类型</source>
        <translation>Steel shape: Law</translation>
    </message>
    <message>
        <source>型钢本构：牌号</source>
        <translation>Steel shape: Grade</translation>
    </message>
    <message>
        <source>型钢本构：强度取值</source>
        <translation>Steel shape: Strength basis</translation>
    </message>
    <message>
        <source>型钢本构：弹性模量 Es</source>
        <translation>Steel shape: Elastic modulus Es</translation>
    </message>
    <message>
        <source>型钢本构：屈服强度fy</source>
        <translation>Steel shape: Yield strength fy</translation>
    </message>
    <message>
        <source>型钢本构：OPENSEES材料编号</source>
        <translation>Steel shape: OpenSees material tag</translation>
    </message>
    <message>
        <source>型钢本构：强化系数b</source>
        <translation>Steel shape: Hardening ratio b</translation>
    </message>
    <message>
        <source>型钢本构：断裂应变εsu</source>
        <translation>Steel shape: Fracture strain εsu</translation>
    </message>
    <message>
        <source>PM曲线：混凝土极限应变</source>
        <translation>P-M curves: Concrete limit strain</translation>
    </message>
    <message>
        <source>轴力划分点数</source>
        <translation>Axial intervals</translation>
    </message>
    <message>
        <source>PM曲线：外迭代步数K</source>
        <translation>P-M curves: Sweeps K</translation>
    </message>
    <message>
        <source>PM曲线：内迭代步数N</source>
        <translation>P-M curves: Intervals per sweep N</translation>
    </message>
    <message>
        <source>PM曲线：外延长系数</source>
        <translation>P-M curves: Range factor</translation>
    </message>
    <message>
        <source>轴力水平</source>
        <translation>Axial level</translation>
    </message>
    <message>
        <source>参考PM曲线</source>
        <translation>Reference P-M curve</translation>
    </message>
    <message>
        <source>MM曲线：混凝土极限应变</source>
        <translation>Mx-My curve: Concrete limit strain</translation>
    </message>
    <message>
        <source>MM曲线划分点数</source>
        <translation>Mx-My curve intervals</translation>
    </message>
    <message>
        <source>轴力范围(kN)</source>
        <translation>Axial band (kN)</translation>
    </message>
    <message>
        <source>MM曲线：外迭代步数K</source>
        <translation>Mx-My curve: Sweeps K</translation>
    </message>
    <message>
        <source>MM曲线：内迭代步数N</source>
        <translation>Mx-My curve: Intervals per sweep N</translation>
    </message>
    <message>
        <source>MM曲线：外延长系数</source>
        <translation>Mx-My curve: Range factor</translation>
    </message>
    <message>
        <source>轴力P：读取列数</source>
        <translation>Axial force P: Column</translation>
    </message>
    <message>
        <source>轴力P：放大倍数</source>
        <translation>Axial force P: Factor</translation>
    </message>
    <message>
        <source>弯矩MX：读取列数</source>
        <translation>Moment MX: Column</translation>
    </message>
    <message>
        <source>弯矩MX：放大倍数</source>
        <translation>Moment MX: Factor</translation>
    </message>
    <message>
        <source>弯矩MY：读取列数</source>
        <translation>Moment MY: Column</translation>
    </message>
    <message>
        <source>弯矩MY：放大倍数</source>
        <translation>Moment MY: Factor</translation>
    </message>
    <message>
        <source>三轴显示相对比例：X方向</source>
        <translation>Relative axis scale: X</translation>
    </message>
    <message>
        <source>三轴显示相对比例：Y方向</source>
        <translation>Relative axis scale: Y</translation>
    </message>
    <message>
        <source>三轴显示相对比例：Z方向</source>
        <translation>Relative axis scale: Z</translation>
    </message>
    <message>
        <source>输出材料定义（uniaxialMaterial）</source>
        <translation>Write material definitions (uniaxialMaterial)</translation>
    </message>
    <message>
        <source>三维模型（截面加抗扭刚度 -GJ）</source>
        <translation>3D model (section with torsional stiffness -GJ)</translation>
    </message>
    <message>
        <source>抗扭刚度GJ(N·mm²)</source>
        <translation>Torsional stiffness GJ (N·mm²)</translation>
    </message>
    <message>
        <source>“截面类型”的选择“%1”无效：只能是 0 到 %2 之间的项目序号（1 到 %3 %4种截面）。</source>
        <translation>The choice &quot;%1&quot; of &quot;Section type&quot; is invalid: it can only be an item index from 0 to %2 (section types 1 to %3).</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：%3。</source>
        <translation>&quot;%1&quot; is %2, out of range: %3.</translation>
    </message>
    <message>
        <source>本构类型</source>
        <translation>law</translation>
    </message>
    <message>
        <source>只能是 0（列表中唯一的%1）</source>
        <translation>can only be 0 (the only %1 in the list)</translation>
    </message>
    <message>
        <source>只能是 0 到 %1（列表中的%2）</source>
        <translation>can only be 0 to %1 (a %2 in the list)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围：%3。</source>
        <translation>%1 is %2, out of range: %3.</translation>
    </message>
    <message>
        <source>钢筋中心距截面边缘为%1 %2，直径不能大于其两倍（%3），否则钢筋伸出截面：请加大保护层厚度或减小直径</source>
        <translation>the bar centres lie %2 from the face of the section (%1), so the diameter cannot exceed twice that (%3), or the bars stick out of the section: increase the cover or reduce the diameter</translation>
    </message>
    <message>
        <source>多排钢筋的排距固定为 40 mm，直径 %1 的钢筋排成多排会相互重叠：只能排 1 排，或改用不大于 40 mm 的直径</source>
        <translation>rows of bars are 40 mm apart, so bars of diameter %1 in several rows overlap: use 1 row, or a diameter of at most 40 mm</translation>
    </message>
    <message>
        <source>钢筋中心距为 %1，小于直径 %2，钢筋相互重叠：请减少根数或直径</source>
        <translation>the bars are %1 apart centre to centre, less than their diameter %2, so they overlap: reduce the number of bars or the diameter</translation>
    </message>
    <message>
        <source>最内一排钢筋（中心距截面边缘 %1，直径 %2）越过了截面中心（距边缘 %3）：请减少排数</source>
        <translation>the innermost row of bars (centre %1 from the face, diameter %2) passes the section&apos;s centre (%3 from the face): reduce the number of rows</translation>
    </message>
    <message>
        <source>型钢截面高度不能大于%1（%2），否则型钢伸出截面</source>
        <translation>the depth of the steel shape cannot exceed %1 (%2), or the shape sticks out of the section</translation>
    </message>
    <message>
        <source>型钢翼缘（或腹板）宽度不能大于%1（%2），否则型钢伸出截面</source>
        <translation>the width of the flange (or web) of the steel shape cannot exceed %1 (%2), or the shape sticks out of the section</translation>
    </message>
    <message>
        <source>型钢的四角须在圆截面以内：截面高度与翼缘宽度构成的对角线为 %1，大于%2（%3）</source>
        <translation>the four corners of the steel shape must lie inside the circle: the diagonal of its depth and flange width is %1, more than %2 (%3)</translation>
    </message>
    <message>
        <source>钢管壁厚应小于外径%1（%2）的一半，钢管内才有混凝土</source>
        <translation>the tube wall must be thinner than half the outer diameter %1 (%2), so that the tube holds concrete</translation>
    </message>
    <message>
        <source>钢管须在钢筋中心线以内：外径不能大于核心区的较小边长 %1</source>
        <translation>the tube must lie inside the bar centre lines: its outer diameter cannot exceed the shorter side of the core, %1</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 之间的整数</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>应为 %1 到 %2 之间的整数%3</source>
        <translation>must be a whole number from %1 to %2 %3</translation>
    </message>
    <message>
        <source>不能为负数</source>
        <translation>must not be negative</translation>
    </message>
    <message>
        <source>应大于 0</source>
        <translation>must be greater than 0</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围：%3减去两倍%1后须大于 0（当前为 %4），否则截面没有核心区。</source>
        <translation>%1 is %2, out of range: %3 minus twice %1 must be greater than 0 (it is %4), or the section has no core.</translation>
    </message>
    <message>
        <source>%1为 %2，超出允许范围：两倍翼缘厚度不能大于%3（当前为 %4），否则腹板高度为负。</source>
        <translation>%1 is %2, out of range: twice the flange thickness cannot exceed %3 (it is %4), or the web depth is negative.</translation>
    </message>
    <message>
        <source>（少于 3 个扇区时圆截面的抗弯无法表示）</source>
        <translation>(with fewer than 3 sectors a circular section cannot carry bending)</translation>
    </message>
    <message>
        <source>（至少 1 环，否则核心区没有混凝土）</source>
        <translation>(at least 1 ring, or the core has no concrete)</translation>
    </message>
    <message>
        <source>（两侧各 1 格为保护层或钢板，核心区至少还要 3 格）</source>
        <translation>(1 cell on each side is cover or plate, and the core needs at least 3 more)</translation>
    </message>
    <message>
        <source>（少于 3 个扇区时钢管的抗弯无法表示）</source>
        <translation>(with fewer than 3 sectors the tube cannot carry bending)</translation>
    </message>
    <message>
        <source>（至少 1 环，否则钢管内没有混凝土）</source>
        <translation>(at least 1 ring, or the tube holds no concrete)</translation>
    </message>
    <message>
        <source>（少于 2 格时翼缘或腹板绕自身中心的抗弯无法表示）</source>
        <translation>(with fewer than 2 cells a flange or web cannot bend about its own centre)</translation>
    </message>
    <message>
        <source>网格过密：按当前输入将生成 %1 根纤维，超过上限 %2 根。请减少%3或%4。</source>
        <translation>Mesh too fine: these inputs would make %1 fibers, more than the limit of %2. Reduce %3 or %4.</translation>
    </message>
    <message>
        <source>网格过密：扣除钢筋和型钢占用的混凝土后共 %1 根纤维，超过上限 %2 根。请减少划分网格数量。</source>
        <translation>Mesh too fine: with the concrete displaced by bars and steel deducted there are %1 fibers, more than the limit of %2. Reduce the mesh divisions.</translation>
    </message>
    <message>
        <source>直径D</source>
        <translation>Diameter D</translation>
    </message>
    <message>
        <source>环向钢筋：排数</source>
        <translation>Ring bars: Rings</translation>
    </message>
    <message>
        <source>环向钢筋：根数</source>
        <translation>Ring bars: Bars per ring</translation>
    </message>
    <message>
        <source>环向钢筋：直径</source>
        <translation>Ring bars: Diameter</translation>
    </message>
    <message>
        <source>环向划分网格数量</source>
        <translation>Mesh divisions, around</translation>
    </message>
    <message>
        <source>径向划分网格数量</source>
        <translation>Mesh divisions, radial</translation>
    </message>
    <message>
        <source>矩形混凝土柱</source>
        <translation>Rectangular RC column</translation>
    </message>
    <message>
        <source>圆形混凝土柱</source>
        <translation>Circular RC column</translation>
    </message>
    <message>
        <source>矩形钢骨柱1</source>
        <translation>Rectangular SRC column 1</translation>
    </message>
    <message>
        <source>矩形钢骨柱2</source>
        <translation>Rectangular SRC column 2</translation>
    </message>
    <message>
        <source>圆形钢管混凝土柱</source>
        <translation>Circular concrete-filled tube</translation>
    </message>
    <message>
        <source>钢管直径D</source>
        <translation>Tube diameter D</translation>
    </message>
    <message>
        <source>钢管厚度tw</source>
        <translation>Tube wall tw</translation>
    </message>
    <message>
        <source>矩形钢管混凝土柱</source>
        <translation>Rectangular concrete-filled tube</translation>
    </message>
    <message>
        <source>X方向板厚</source>
        <translation>Plate thickness, X</translation>
    </message>
    <message>
        <source>圆形钢骨柱</source>
        <translation>Circular SRC column</translation>
    </message>
    <message>
        <source>矩形叠合柱</source>
        <translation>Rectangular composite column</translation>
    </message>
    <message>
        <source>钢管：截面高度h</source>
        <translation>Tube: Outer size h</translation>
    </message>
    <message>
        <source>钢管：翼缘厚度tf</source>
        <translation>Tube: Wall thickness tf</translation>
    </message>
    <message>
        <source>钢管内环向划分数量</source>
        <translation>Tube core: divisions around</translation>
    </message>
    <message>
        <source>钢管内径向划分数量</source>
        <translation>Tube core: radial divisions</translation>
    </message>
    <message>
        <source>“截面类型”为 %1，超出允许范围：应为 1 到 %2。</source>
        <translation>&quot;Section type&quot; is %1, out of range: must be 1 to %2.</translation>
    </message>
    <message>
        <source>截面总面积为 0，无法计算配筋率和含钢率：请检查截面尺寸。</source>
        <translation>The section&apos;s total area is 0, so the bar and steel ratios cannot be computed: Check the section sizes.</translation>
    </message>
    <message>
        <source>型钢伸入了保护层：型钢须在钢筋中心线以内，不能大于%1减去两倍%2（%3）</source>
        <translation>the steel shape reaches into the cover: it must lie inside the bar centre lines, no larger than %1 minus twice %2 (%3)</translation>
    </message>
    <message>
        <source>型钢伸入了保护层：型钢的四角须在钢筋中心所在的圆以内，截面高度与翼缘宽度构成的对角线为 %1，大于%2减去两倍%3（%4）</source>
        <translation>the steel shape reaches into the cover: its four corners must lie inside the circle of the bar centres, but the diagonal of its depth and flange width is %1, more than %2 minus twice %3 (%4)</translation>
    </message>
    <message>
        <source>型钢Y方向的翼缘与型钢X方向的翼缘在角部重叠：型钢Y方向翼缘的半宽 %1 大于型钢X方向翼缘内侧到中心的距离 %2，型钢X方向翼缘的半宽 %3 也大于型钢Y方向翼缘内侧到中心的距离 %4：请减小翼缘宽度，或加大截面高度</source>
        <translation>the flanges of steel shape Y and steel shape X overlap at their corners: half the flange width of shape Y, %1, is more than the distance %2 from the centre to the inner face of a flange of shape X, and half the flange width of shape X, %3, is more than the distance %4 from the centre to the inner face of a flange of shape Y; make a flange narrower or a shape deeper</translation>
    </message>
    <message>
        <source>腹板净高 %1 小于%2（%3），另一型钢的腹板会穿过本型钢的翼缘</source>
        <translation>the clear depth of its web, %1, is less than %2 (%3): the other shape&apos;s web would run through this shape&apos;s flanges</translation>
    </message>
    <message>
        <source>型钢的腹板与一根钢筋重叠（钢筋中心 (%1, %2) mm，直径 %3）：请减小型钢尺寸，或调整钢筋</source>
        <translation>the web of the steel shape overlaps a bar (centre at (%1, %2) mm, diameter %3); make the shape smaller or move the bars</translation>
    </message>
    <message>
        <source>型钢的翼缘与一根钢筋重叠（钢筋中心 (%1, %2) mm，直径 %3）：请减小型钢尺寸，或调整钢筋</source>
        <translation>a flange of the steel shape overlaps a bar (centre at (%1, %2) mm, diameter %3); make the shape smaller or move the bars</translation>
    </message>
    <message>
        <source>应为 1 到 100000 之间的数（单位 mm；钢筋直径、钢板和钢管壁厚不小于 1 mm）</source>
        <translation>must be a number from 1 to 100000 (mm; no bar diameter, plate or tube wall is less than 1 mm)</translation>
    </message>
    <message>
        <source>应为 1 到 10000 之间的数（单位 MPa）</source>
        <translation>must be a number from 1 to 10000 (MPa)</translation>
    </message>
    <message>
        <source>应为 1000 到 10000000 之间的数（单位 MPa）</source>
        <translation>must be a number from 1000 to 10000000 (MPa)</translation>
    </message>
    <message>
        <source>应为 0.0001 到 1 之间的数（应变，取正值）</source>
        <translation>must be a number from 0.0001 to 1 (a strain, positive)</translation>
    </message>
    <message>
        <source>应为 15 到 80 之间的数（单位 MPa，规范曲线适用于 C15 至 C80）</source>
        <translation>must be a number from 15 to 80 (MPa; the code curve holds for C15 to C80)</translation>
    </message>
    <message>
        <source>应为不小于 0.01、不大于 1e12 的正数</source>
        <translation>must be a positive number of at least 0.01 and at most 1e12</translation>
    </message>
    <message>
        <source>应为 10000 到 1e30 之间的数（单位 N·mm²）</source>
        <translation>must be a number from 10000 to 1e30 (N·mm²)</translation>
    </message>
    <message>
        <source>承载力验算：设计规范</source>
        <translation>Capacity check: design code</translation>
    </message>
    <message>
        <source>承载力验算：抗震等级</source>
        <translation>Capacity check: seismic grade</translation>
    </message>
    <message>
        <source>承载力验算：结构类型</source>
        <translation>Capacity check: structure</translation>
    </message>
    <message>
        <source>承载力验算：柱位置</source>
        <translation>Capacity check: column position</translation>
    </message>
    <message>
        <source>承载力验算：地震组合</source>
        <translation>Capacity check: seismic combinations</translation>
    </message>
</context>
<context>
    <name>names</name>
    <message>
        <source>没有名为%1的输入控件：应为窗口上输入控件的名称（区分大小写），例如 Edit1、ComboBox1。</source>
        <translation>There is no input control named %1: give the name of an input control of the window (case-sensitive), e.g. Edit1, ComboBox1.</translation>
    </message>
    <message>
        <source>截面文件“%1”已损坏，无法打开：%2。</source>
        <translation>The section file &quot;%1&quot; is damaged and cannot be opened: %2.</translation>
    </message>
    <message>
        <source>文件内容不完整或有语法错误</source>
        <translation>the file is incomplete or has a syntax error</translation>
    </message>
    <message>
        <source>“%1”不是 Zelqor 截面文件：截面文件是扩展名为 .zsec 的 JSON 文本，由“保存截面”写出。</source>
        <translation>&quot;%1&quot; is not a Zelqor section file: a section file is a JSON text with the extension .zsec, written by &quot;Save section&quot;.</translation>
    </message>
    <message>
        <source>项%1写了两次（每一项只能写一次）</source>
        <translation>the item %1 is written twice (each item may be written once)</translation>
    </message>
    <message>
        <source>缺少格式版本号</source>
        <translation>the format version is missing</translation>
    </message>
    <message>
        <source>截面文件“%1”的格式版本为 %2，比本程序能读取的版本 %3 新：请用较新版本的 Zelqor 打开。</source>
        <translation>The section file &quot;%1&quot; has format version %2, newer than version %3 that this program reads: open it with a newer Zelqor.</translation>
    </message>
    <message>
        <source>格式版本号 %1 无效</source>
        <translation>the format version %1 is invalid</translation>
    </message>
    <message>
        <source>缺少“controls”部分</source>
        <translation>the &quot;controls&quot; part is missing</translation>
    </message>
    <message>
        <source>缺少“colours”部分</source>
        <translation>the &quot;colours&quot; part is missing</translation>
    </message>
    <message>
        <source>含有未知的控件%1</source>
        <translation>it holds an unknown control %1</translation>
    </message>
    <message>
        <source>控件%1的内容不是文本</source>
        <translation>the value of control %1 is not text</translation>
    </message>
    <message>
        <source>截面文件“%1”中的截面类型%2未知：本程序只认识 %3 种截面类型（序号 0 到 %4）。</source>
        <translation>The section type %2 in the section file &quot;%1&quot; is unknown: this program knows %3 section types (indices 0 to %4).</translation>
    </message>
    <message>
        <source>颜色“%1”缺失或不是 #RRGGBB 形式</source>
        <translation>the colour &quot;%1&quot; is missing or not of the form #RRGGBB</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <source>没有访问权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2。</source>
        <translation>Cannot open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>文件“%1”太大：超过 %2 MB，不是本程序能读取的文件。</source>
        <translation>The file &quot;%1&quot; is too large: over %2 MB, not a file this program reads.</translation>
    </message>
    <message>
        <source>读取文件“%1”时出错：%2。</source>
        <translation>Error reading the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>无法写入文件%1：%2。</source>
        <translation>Cannot write the file %1: %2.</translation>
    </message>
    <message>
        <source>“%1”的输入%2不是整数或超出范围：这里只能填写整数，例如 12。</source>
        <translation>The input %2 for &quot;%1&quot; is not a whole number or is out of range: enter a whole number here, e.g. 12.</translation>
    </message>
    <message>
        <source>“%1”的输入%2不是有效的整数：这里只能填写整数，例如 12。</source>
        <translation>The input %2 for &quot;%1&quot; is not a valid whole number: enter a whole number here, e.g. 12.</translation>
    </message>
    <message>
        <source>“%1”的输入%2不是有效的数值：请填写数字，可带正负号、小数点和指数，例如 2200、-0.0035 或 1.2e3。</source>
        <translation>The input %2 for &quot;%1&quot; is not a valid number: enter a number, with an optional sign, decimal point and exponent, e.g. 2200, -0.0035 or 1.2e3.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>这是一个命名管道（FIFO），不是普通文件</source>
        <translation>it is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>这是一个设备，不是普通文件</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>这是一个套接字，不是普通文件</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>“%1”没有给出文件名：请写出要写入的文件的路径。</source>
        <translation>&quot;%1&quot; has no file name: give the path of the file to write.</translation>
    </message>
    <message>
        <source>“%1”的文件%2与%3%4是同一个文件：写入会毁掉这个输入文件。请另选输出文件名，没有写入任何文件。</source>
        <translation>The file %2 of &quot;%1&quot; is the same file as the %3 %4: writing it would destroy that input. Choose another output file; nothing was written.</translation>
    </message>
    <message>
        <source>“%1”的文件%2与“%3”的文件%4是同一个文件：后写的会覆盖先写的。请为每个输出另选文件名，没有写入任何文件。</source>
        <translation>The file %4 of &quot;%3&quot; is the same file as %2 of &quot;%1&quot;: the one written last would replace the other. Choose a file of its own for each output; nothing was written.</translation>
    </message>
</context>
</TS>
