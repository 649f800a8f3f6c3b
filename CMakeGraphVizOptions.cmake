# make design: the libraries and the program, and what each links (docs/layers.svg).
set(GRAPHVIZ_GRAPH_NAME "Kwendo")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
